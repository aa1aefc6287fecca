#pragma once
// The system's part of reading a regular file, for base/RegularFile: the
// registry layer and the emulated manager library read files below the
// platform layer, so these few calls live here, each system's in a folder of
// its own as the platform's do.

#include <string>

// Opens path for reading as the C library does: a descriptor, or -1 with
// errno set. A FIFO does not keep it waiting.
int OpenWithTheLibrary(const std::string& path);

// After an open that failed with error: whether path names a folder, which
// not every system's open tells by EISDIR.
bool FailedOnFolder(const std::string& path, int error);

// Makes the reads of an opened regular file block as they should; false with
// errno set when it cannot.
bool MakeReadsBlock(int descriptor);
