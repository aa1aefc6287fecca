#pragma once
// Libraries loaded at run time on Linux. A Windows library name maps to the
// shared object the project builds in its place: "AWEMAN32.DLL" is
// "libaweman32.so". Like Windows, the loader looks beside the program first,
// then (as installed) in the program's private library folder, then on the
// system's library path.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Library.h"

std::string SharedLibraryFileName(std::string_view windowsName);

// The library from firstFolder when it is there, else from the system's
// library path; nothing when neither loads. firstFolder may end in a slash
// or not.
std::unique_ptr<Library> LoadSharedLibrary(std::string_view windowsName, const std::string& firstFolder);

// The library from the first of folders that has it, else from the system's
// library path; empty folders are passed over.
std::unique_ptr<Library> LoadSharedLibrary(std::string_view windowsName, const std::vector<std::string>& folders);
