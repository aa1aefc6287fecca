/*
 * Serves reads from byte vectors stored by path and counts opens and bytes delivered. An opened
 * file refers to the stored vector and the shared counter instead of copying them, so the
 * MemoryFiles object must outlive it.
 */
#pragma once
// Bank files held in memory under any path, Windows paths included, with a
// count of the bytes read from them.

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ReadOnlyFile.h"

class MemoryFiles : public FileOpener {
 public:
  void Put(const std::string& path, std::vector<std::uint8_t> bytes) { files_[path] = std::move(bytes); }

  std::unique_ptr<ReadOnlyFile> Open(const std::string& path) const override {
    ++opens;
    const auto found = files_.find(path);
    if (found == files_.end()) return nullptr;
    return std::make_unique<File>(found->second, bytesRead);
  }

  // Counts failed opens too; mutable because Open is const.
  mutable int opens = 0;
  mutable std::uint64_t bytesRead = 0;

 private:
  class File : public ReadOnlyFile {
   public:
    File(const std::vector<std::uint8_t>& bytes, std::uint64_t& counter) : bytes_(bytes), counter_(counter) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    bool ReadAt(std::uint64_t offset, void* into, std::size_t count) override {
      // Testing offset first keeps the subtraction from wrapping: with 10 bytes, offset 8 and
      // count 3, 3 > 2 fails and nothing is counted.
      if (offset > bytes_.size() || count > bytes_.size() - offset) return false;
      std::memcpy(into, bytes_.data() + offset, count);
      counter_ += count;
      return true;
    }

   private:
    const std::vector<std::uint8_t>& bytes_;
    std::uint64_t& counter_;
  };

  std::map<std::string, std::vector<std::uint8_t>> files_;
};
