#pragma once
// The system's part of reading a regular file, for base/RegularFile: the
// registry layer and the emulated manager library read files below the
// platform layer, so these few calls live here, each system's in a folder of
// its own as the platform's do.

#include <string>

#include "base/RegularFile.h"

// The opener until the platform layer gives its own (see SetReadOpener).
RegularFile OpenWithTheSystem(const std::string& path);

// Checks an opened file: sets its size when it is a regular file whose reads
// block, its failure (NotRegular, or OpenFailed with the reason) otherwise.
void CheckRegular(RegularFile& file);
