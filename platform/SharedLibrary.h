#pragma once
// Libraries loaded at run time on Linux. A Windows library name maps to the
// shared object the project builds in its place: "AWEMAN32.DLL" is
// "libaweman32.so". Like Windows, the loader looks beside the program first,
// then on the system's library path.

#include <memory>
#include <string>
#include <string_view>

#include "platform/Library.h"

std::string SharedLibraryFileName(std::string_view windowsName);

// The library from firstFolder when it is there, else from the system's
// library path; nothing when neither loads. firstFolder may end in a slash
// or not.
std::unique_ptr<Library> LoadSharedLibrary(std::string_view windowsName, const std::string& firstFolder);
