#pragma once
// The Windows calls that base's reading of a regular file and the platform
// layer's Windows part both need.

#include "base/windows/WindowsHeader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// UTF-8 of a UTF-16 text; a lone surrogate becomes U+FFFD.
std::string Utf8Text(std::wstring_view text);

// The system's wording of an error code, in UTF-8, without its trailing
// line end.
std::string SystemErrorText(DWORD code);

// The size of a file on disk; nothing for a pipe, a console or a device.
// GetFileSize, as Windows 95 has no GetFileSizeEx.
std::optional<std::uint64_t> DiskFileSize(HANDLE file);
