#pragma once
// Finding a file whose name may differ in case. Bank folders copied from
// Windows, or a Windows partition mounted with lower-case short names, hold
// "synthgm.sf2" where the card software asks for "SYNTHGM.SF2".

#include <optional>
#include <string>

// path when something exists there; else the path whose parts match path's
// ignoring the case of ASCII letters (the first in byte order when several
// do); else nothing. A part that exists under its exact name is taken
// as it is. Separators, doubled ones too, stay as they are.
std::optional<std::string> FindPathIgnoringCase(const std::string& path);
