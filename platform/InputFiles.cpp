#include "platform/InputFiles.h"

std::optional<InputFile> InputFileWithIdentity(std::span<const InputFile> inputs, const FileIdentity& identity) {
  // Looked up at every check, so that a link made since is seen.
  for (const InputFile& input : inputs)
    if (IdentityOf(input.path) == identity) return input;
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
