#pragma once
// Names written for other programs, which read UTF-8. Bank files come from
// Windows systems: a byte that does not start a valid UTF-8 sequence is read
// as Windows-1252. Control characters never reach the output: they would
// break a line or make an XML file unreadable.

#include <string>
#include <string_view>

// name as UTF-8 without control characters.
std::string Utf8Name(std::string_view name);

// Utf8Name, with the characters that XML gives a meaning escaped, so that the
// name may stand in an attribute or in text.
std::string XmlName(std::string_view name);
