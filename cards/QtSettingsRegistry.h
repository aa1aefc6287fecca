#pragma once
// Qt's settings as QSettings keeps them in the Windows registry: each group
// a subkey ("Engine/Qsynth2/SoundFonts/SoundFont1" is the value SoundFont1 of
// the subkey Engine\Qsynth2\SoundFonts), strings as REG_SZ, whole numbers
// as REG_DWORD or REG_QWORD, lists as REG_MULTI_SZ.

#include <optional>
#include <string>
#include <string_view>

#include "registry/Registry.h"

// One key's value read below the application's key (for Qsynth,
// HKEY_CURRENT_USER\Software\rncbc.org\Qsynth) as Qt reads it into a string:
// a number as its decimal digits, a list of one string as that string, a
// list of more, or a value of another type, as the empty text. Nothing when
// the value or its key is missing.
std::optional<std::string> ReadQtRegistryText(const RegistryKey& settings, std::string_view key);
