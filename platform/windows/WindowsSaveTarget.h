#pragma once
// The Windows rules for a file about to be saved: which targets are refused,
// where the new text is written first, and how it takes the old file's place.

#include <optional>
#include <string>
#include <string_view>

// The reserved device a name stands for in any folder, with or without an
// extension ("COM1", "aux.ins", "NUL."), in its capitals; nothing for a file.
std::optional<std::string> ReservedDevice(std::string_view path);

// Why path may not be written, or empty: a device name other than NUL
// itself or the console of the program's own output, and a read-only file
// ("Permission denied", as on Linux).
std::string RefusedTarget(const std::string& path);

// The console descriptor (standard output, else standard error) that path
// names when it names the console ("CON", "CONOUT$") and the program writes
// to one; nothing otherwise.
std::optional<int> OwnConsoleOutput(const std::string& path);

// The attempt-th name for the new text beside path, in path's folder: a
// short name of the program's own where it fits MAX_PATH, else a name as long
// as path's own, so that it fits whenever path fits.
std::string TemporaryNameBeside(const std::string& path, unsigned attempt);

// Puts the file temporary in target's place; empty on success, otherwise the
// system's reason, with target as it was. Where MoveFileExA is not
// implemented (Windows 95/98/ME), the old file is moved aside, the new one
// in, and the old one deleted, or put back if the new one cannot go in; a
// folder at target is refused first. When the old file is left under its
// other name, the reason says where.
std::string ReplaceWith(const std::string& temporary, const std::string& target);
