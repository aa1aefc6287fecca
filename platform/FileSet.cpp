/*
 * Saves files in stages, each reporting by a string that is empty on success. WriteFileSet checks
 * the targets, writes the files beside to temporaries, syncs them, moves them into place and
 * writes the main file last. Until the first move, a failure or Cancel removes the listed
 * temporaries and replaces nothing; after it, files already moved stay and are listed in written.
 */
#include "platform/FileSet.h"

#include "platform/FileSetSteps.h"
#include "platform/WholeFile.h"

namespace {

// Takes the result so far, so written and besideSkipped survive into the failure.
FileSetResult Failed(FileSetResult result, const std::string& path, std::string reason) {
  result.failedPath = path;
  result.failure = std::move(reason);
  return result;
}

void RemoveAll(std::span<const std::string> temporaries) {
  for (const std::string& temporary : temporaries) RemoveFile(temporary);
}

}  // namespace

FileSetResult WriteFileSet(const FileToWrite& main, std::span<const FileToWrite> beside,
                           std::span<const InputFile> inputs, const FileSetProgress& progress) {
  FileSetResult result;
  if (std::string why = WhyNotWritable(main.path, inputs); !why.empty()) return Failed(result, main.path, why);
  const bool besides = !beside.empty() && TakesFilesBeside(main.path);
  result.besideSkipped = !beside.empty() && !besides;
  if (besides) {
    for (const FileToWrite& file : beside)
      if (std::string why = WhyNotReplacedBeside(file.path, inputs); !why.empty()) return Failed(result, file.path, why);
    std::vector<std::string> temporaries;
    temporaries.reserve(beside.size());
    for (const FileToWrite& file : beside) {
      // The total counts the main file too: two files beside report 0 and 1 of 3 here.
      if (progress && !progress(temporaries.size(), beside.size() + 1)) {
        RemoveAll(temporaries);
        result.cancelled = true;
        return result;
      }
      std::string temporary;
      if (std::string why = WriteBeside(file.path, file.bytes, temporary); !why.empty()) {
        RemoveAll(temporaries);
        return Failed(result, file.path, why);
      }
      temporaries.push_back(std::move(temporary));
    }
    // Synced before any move, so that a final name does not come to stand on content still
    // unwritten.
    if (std::string why = SyncWritten(temporaries); !why.empty()) {
      RemoveAll(temporaries);
      return Failed(result, beside.front().path, why);
    }
    for (std::size_t i = 0; i < beside.size(); ++i) {
      // Checked again last: a link to an input may stand there since.
      std::string why = WhyNotReplacedBeside(beside[i].path, inputs);
      if (why.empty()) why = PutInPlace(temporaries[i], beside[i].path);
      if (!why.empty()) {
        // Temporaries before i have already moved: when the second of three fails, the last two
        // are removed.
        RemoveAll(std::span(temporaries).subspan(i));
        return Failed(result, beside[i].path, why);
      }
      result.written.push_back(beside[i].path);
    }
    if (std::string why = SyncFolders(result.written); !why.empty()) return Failed(result, beside.front().path, why);
    // The answer is ignored, since files are already replaced and it is too late to cancel.
    if (progress) progress(beside.size(), beside.size() + 1);
  }
  if (std::string why = WriteWholeFile(main.path, main.bytes, inputs); !why.empty()) return Failed(result, main.path, why);
  result.written.push_back(main.path);
  return result;
}
