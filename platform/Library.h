#pragma once
// A library loaded at run time. Destroying it releases it.

class Library {
 public:
  using Entry = void (*)();
  virtual ~Library() = default;
  // The entry of that name, or nothing.
  virtual Entry Find(const char* name) const = 0;
};
