#pragma once
// Saving a file together with files named after it (REAPER's bank file and
// its note-name files). Every target is checked before the first byte is
// written; the files beside are written whole under names of their own, made
// durable together, and put in place; the main file comes last, as
// WriteWholeFile writes it, so that a failure or a Cancel on the way leaves
// the main file as it was. A name beside was chosen by the program, not the
// user: a link there is replaced, never written through; a folder, a pipe, a
// device or a socket there is refused, so that nothing waits on it.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/InputFiles.h"

struct FileToWrite {
  std::string path;
  std::string_view bytes;
};

struct FileSetResult {
  std::string failure;              // empty when the save went through
  std::string failedPath;           // the file the failure is about
  std::vector<std::string> written; // the files put in place, in order
  bool cancelled = false;           // by the progress callback, with nothing replaced
  bool besideSkipped = false;       // the main target is no file: nothing was written beside it
};

// Told how many of the total files are written so far; false cancels the
// save while nothing is replaced yet.
using FileSetProgress = std::function<bool(std::size_t done, std::size_t total)>;

FileSetResult WriteFileSet(const FileToWrite& main, std::span<const FileToWrite> beside,
                           std::span<const InputFile> inputs, const FileSetProgress& progress = {});
