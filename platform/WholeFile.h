#pragma once
// Writing a file whole or not at all: the text goes to a new file beside the
// target, which then takes the target's place. A failure at any step leaves
// the previous file as it was and no partial file behind.

#include <string>
#include <string_view>

// Empty on success; otherwise the system's reason.
std::string WriteWholeFile(const std::string& path, std::string_view bytes);
