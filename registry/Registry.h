#pragma once
// Read access to the machine's registry below HKEY_LOCAL_MACHINE, and the
// wrapper detection reads it through: one current key, absolute and relative
// opens, text values.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The registry's value types, numbered as the registry numbers them.
enum RegistryType : std::uint32_t {
  RegNone = 0,
  RegSz = 1,
  RegExpandSz = 2,
  RegBinary = 3,
  RegDword = 4,
  RegDwordBigEndian = 5,
  RegLink = 6,
  RegMultiSz = 7,
  RegQword = 11,
};

// A value's data as the single-byte interface of the registry hands it out:
// text in the program's character set, with its terminating NUL as stored.
struct RegistryValue {
  std::uint32_t type = RegNone;
  std::string data;
};

// One open key. Names of keys and values compare ignoring case.
class RegistryKey {
 public:
  virtual ~RegistryKey() = default;
  // The key at path below this one (parts separated by backslashes; the
  // empty path is this key itself), or nothing when it does not open.
  virtual std::unique_ptr<RegistryKey> Open(std::string_view path) const = 0;
  // The size of a value's data, or nothing when there is no such value.
  virtual std::optional<std::size_t> DataSize(std::string_view name) const = 0;
  // A value's type and data, or nothing when it cannot be read.
  virtual std::optional<RegistryValue> Read(std::string_view name) const = 0;
  // Every value's name in enumeration order, or nothing when the key's
  // information cannot be queried.
  virtual std::optional<std::vector<std::string>> ValueNames() const = 0;
};

class ERegistryException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The registry as detection reads it: a root (HKEY_LOCAL_MACHINE) and at most
// one open key, the current key, which a failed open leaves as it was.
class TRegistry {
 public:
  explicit TRegistry(std::unique_ptr<RegistryKey> root);

  // A path beginning with a backslash opens below the root; any other path,
  // the empty one included, below the current key, or below the root while
  // no key is open. True when the key opened and became the current key.
  bool OpenKeyReadOnly(std::string_view path);

  // The text of a value of the current key, up to its first NUL; empty for a
  // missing value or one without data. Throws ERegistryException for data
  // that is not text or cannot be read. Expandable text stays unexpanded.
  std::string ReadString(std::string_view name) const;

  // True when the current key has a value of that name.
  bool ValueExists(std::string_view name) const { return current_ && current_->DataSize(name).has_value(); }

  // The names of the current key's values in enumeration order; empty when
  // no key is open or its information cannot be queried.
  std::vector<std::string> GetValueNames() const;

 private:
  std::unique_ptr<RegistryKey> root_;
  std::unique_ptr<RegistryKey> current_;
};
