#include "platform/InputFiles.h"

#include <string_view>
#include <unordered_set>

std::optional<InputFile> InputFileWithIdentity(std::span<const InputFile> inputs, const FileIdentity& identity) {
  // Looked up at every check, so that a link made since is seen; a path
  // named again (one bank file on many cards) is looked at once.
  std::unordered_set<std::string_view> seen;
  for (const InputFile& input : inputs)
    if (seen.insert(input.path).second && IdentityOf(input.path) == identity) return input;
  return std::nullopt;
}

std::optional<InputFile> InputFileAt(std::span<const InputFile> inputs, const std::string& path) {
  const std::optional<FileIdentity> identity = IdentityOf(path);
  if (!identity) return std::nullopt;
  return InputFileWithIdentity(inputs, *identity);
}

std::string OverInputFileReason(const InputFile& input) {
  return "It is the " + input.kind + " " + input.path + ", which the text is built from";
}
