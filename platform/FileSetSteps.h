#pragma once
// The steps of WriteFileSet, each system's own.

#include <span>
#include <string>
#include <string_view>

#include "platform/InputFiles.h"

// Why the file the user named would not be written by WriteWholeFile, found
// before a byte is written; empty when it would.
std::string WhyNotWritable(const std::string& path, std::span<const InputFile> inputs);
// Whether the user's target is a file, or nothing yet: not a device, a pipe
// or the program's own output, beside which no file belongs.
bool TakesFilesBeside(const std::string& path);
// Why a name the program chose may not be replaced: a folder, a pipe, a
// device or a socket there, a file nobody may write, a name too long, or one
// of the inputs. A link there is no reason: it is replaced itself.
std::string WhyNotReplacedBeside(const std::string& path, std::span<const InputFile> inputs);
// Writes bytes to a new file beside path, named in temporary; no new file is
// left when it fails.
std::string WriteBeside(const std::string& path, std::string_view bytes, std::string& temporary);
// Makes the new files' bytes durable, all at once where the system can.
std::string SyncWritten(std::span<const std::string> temporaries);
// Puts temporary in path's place; a link at path is replaced, not followed.
std::string PutInPlace(const std::string& temporary, const std::string& path);
// Makes the new names of these files durable.
std::string SyncFolders(std::span<const std::string> paths);
void RemoveFile(const std::string& path);
