#pragma once
// The files a run reads its cards and banks from, each with what it is, so
// that no save ever puts its text in the place of one of them. A file is
// known by the file system's identity, so a link or a second name of an
// input file is that file.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/FileIdentity.h"

struct InputFile {
  std::string path;
  std::string kind;  // "bank file", "cards file", "registry file", ...
};
using InputFiles = std::vector<InputFile>;

inline constexpr const char* BankFileKind = "bank file";
inline constexpr const char* CardsFileKind = "cards file";
inline constexpr const char* RegistryFileKind = "registry file";
inline constexpr const char* SynthSettingsFileKind = "synthesizer settings file";

// The input file that has this identity, if any.
std::optional<InputFile> InputFileWithIdentity(std::span<const InputFile> inputs, const FileIdentity& identity);
// The input file that path leads to, if any.
std::optional<InputFile> InputFileAt(std::span<const InputFile> inputs, const std::string& path);

// Why a save there is refused: "It is the bank file ..., which the text is
// built from".
std::string OverInputFileReason(const InputFile& input);
