#pragma once
// Bytes of a file mapped instead of read: the pages are the system's cached
// pages of the file, so reading a bank file touches no fresh memory for its
// preset data. A file cut short under a mapping would end the program with a
// bus error at the next touch of a lost page; zeros stand in for such a page
// instead, and the bytes say they are no longer intact.

#include <memory>

#include "platform/ReadOnlyFile.h"

// Nothing when mapping would not pay or cannot be done (pages not in the
// system's cache yet, a file system without mappings, too many mappings held
// at once): the bytes are then to be read.
std::unique_ptr<FileBytes> MapBytes(int descriptor, std::uint64_t offset, std::size_t count);
