#pragma once
// Saving a text whole or not at all. A regular file is replaced through a new
// file beside it, which takes the old one's place only once the whole text is
// written and keeps its mode, owner and group. The program's own standard
// output or error is written through its open descriptor; a device or a pipe
// is written in place, as is a file with more than one name, so that every
// name sees the new text. Links are written through, also a dangling one. A
// file that nobody may write (no write permission bit) is not replaced.
// Nor is any of the run's input files: the file written is checked on its
// open descriptor right before the first byte goes in, so that a link made
// meanwhile cannot lead the text onto one.

#include <span>
#include <string>
#include <string_view>

#include "platform/InputFiles.h"

// Empty on success; otherwise the system's reason, or why an input file is
// not written over.
std::string WriteWholeFile(const std::string& path, std::string_view bytes, std::span<const InputFile> inputs = {});

// Writes every byte to an open descriptor; empty on success, otherwise the
// system's reason.
std::string WriteToDescriptor(int descriptor, std::string_view bytes);

// A file size limit then makes a write fail, which is reported, instead of
// ending the program. The programs call it once at start.
void IgnoreFileSizeSignal();
