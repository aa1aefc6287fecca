#pragma once
// Which note section each program of a definition names its keys with, found
// by the program's patch line: a bank file's key lines follow its patch lines
// and come before the next file's, so a key line belongs to the last patch
// line of its bank.

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

#include "ins/NameSections.h"

class PatchKeys {
 public:
  explicit PatchKeys(std::span<const DefinitionRef> refs) {
    std::unordered_map<std::int32_t, std::size_t> lastPatch;
    for (std::size_t i = 0; i < refs.size(); ++i) {
      if (refs[i].kind == DefinitionRef::Patch) lastPatch[refs[i].bank] = i;
      else if (const auto patch = lastPatch.find(refs[i].bank); patch != lastPatch.end())
        sections_.emplace(KeyOf(patch->second, refs[i].program), refs[i].section);
    }
  }

  // The note section of program under the patch line at refs[patch], if any.
  std::optional<std::uint32_t> Find(std::size_t patch, int program) const {
    const auto found = sections_.find(KeyOf(patch, program));
    if (found == sections_.end()) return std::nullopt;
    return found->second;
  }

 private:
  static std::uint64_t KeyOf(std::size_t patch, int program) { return std::uint64_t{patch} << 8 | program; }

  std::unordered_map<std::uint64_t, std::uint32_t> sections_;
};
