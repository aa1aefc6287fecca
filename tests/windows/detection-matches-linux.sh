#!/usr/bin/env bash
# Card detection under Wine through the real loader and Wine's registry: no
# manager library, a library without the entry, and the emulated
# AWEMAN32.DLL with two cards whose synthesizer banks are found through SOUND
# and the system directory. The listing and the document are the Linux
# build's, with the Windows separator where the program joins paths.
#   detection-matches-linux.sh LINUX_CLI WINDOWS_CLI EMULATED_DLL NO_ENTRY_DLL SCRATCH RUNNER...
# LINUX_CLI has the Linux emulated library beside it. RUNNER is the loader of
# WINDOWS_CLI's kind, so that reg writes the registry view it reads.
set -uo pipefail
linux_cli=$1 windows_cli=$2 emulated=$3 no_entry=$4 scratch=$5
shift 5
runner=("$@")
source "$(dirname "$0")/compare.sh"
rm -rf "$scratch" && mkdir -p "$scratch" && cd "$scratch" || exit 1

gm=/usr/share/sounds/sf2/TimGM6mb.sf2
fluid=/usr/share/sounds/sf2/FluidR3_GM.sf2
# A 32-bit program's system directory (C:\windows\system32 to it) is
# syswow64 in a 64-bit prefix: WINE_SYSTEM_FOLDER says which.
wine_system="$WINEPREFIX_FOLDER/drive_c/windows/${WINE_SYSTEM_FOLDER:-system32}"

# program FOLDER LINUX-LIBRARY WINDOWS-LIBRARY: both programs copied into
# their own folder, each with the library given (none when empty).
program() {
  mkdir -p "$scratch/$1/linux" "$scratch/$1/windows"
  cp "$linux_cli" "$scratch/$1/linux/"
  cp "$windows_cli" "$scratch/$1/windows/"
  [ -z "$2" ] || cp "$2" "$scratch/$1/linux/"
  [ -z "$3" ] || cp "$3" "$scratch/$1/windows/AWEMAN32.DLL"
  linux="$scratch/$1/linux/$(basename "$linux_cli")"
  windows="$scratch/$1/windows/$(basename "$windows_cli")"
}

# The registry of both: the same keys, each with its own system's paths.
registry() {  # registry GM-PATH FLUID-PATH
  local gm=${1//\\/\\\\} fluid=${2//\\/\\\\}
  cat <<REG
REGEDIT4

[HKEY_LOCAL_MACHINE\\SOFTWARE\\Bankscriber\\AWEMAN32\\0]
"DeviceName"="AWE64 Gold"
"RegKey"="SOFTWARE\\\\Creative Tech\\\\AWE64\\\\0000"

[HKEY_LOCAL_MACHINE\\SOFTWARE\\Bankscriber\\AWEMAN32\\1]
"DeviceName"="AWE32"
"RegKey"="SOFTWARE\\\\Creative Tech\\\\AWE32\\\\0001"

[HKEY_LOCAL_MACHINE\\SOFTWARE\\Creative Tech\\AWE64\\0000\\Settings]
"Synthesizer"="1"

[HKEY_LOCAL_MACHINE\\SOFTWARE\\Creative Tech\\AWE64\\0000\\Settings\\UserBank]
"B2"="$fluid"
"b10"="$gm"
"B1"="$fluid"

[HKEY_LOCAL_MACHINE\\SOFTWARE\\Creative Tech\\AWE32\\0001\\UserBank]
"B127"="$gm"
REG
}

registry "$gm" "$fluid" >"$scratch/linux.reg"
registry "$(windows_path "$gm")" "$(windows_path "$fluid")" >"$scratch/windows.reg"
"${runner[@]}" reg delete 'HKLM\SOFTWARE\Bankscriber' /f >/dev/null 2>&1
"${runner[@]}" reg delete 'HKLM\SOFTWARE\Creative Tech' /f >/dev/null 2>&1
"${runner[@]}" reg import "$(windows_path "$scratch/windows.reg")" >/dev/null 2>&1 || fail "reg import"

# GS from SOUND, GM from the system directory.
mkdir -p "$scratch/sound/SFBANK"
ln -sf "$gm" "$scratch/sound/SFBANK/SYNTHGS.SF2"
ln -sf "$fluid" "$wine_system/SYNTHGM.SF2"
export BANKSCRIBER_REGISTRY="$scratch/linux.reg" BANKSCRIBER_SYSTEM_DIRECTORY="$wine_system"
# --detect lists the user's own cards too: neither program has any here.
export BANKSCRIBER_CARDS=/nonexistent/bankscriber/cards.ini
export SOUND="$scratch/sound"
runner=(env SOUND="$(windows_path "$scratch/sound")" "${runner[@]}")

# Nothing found: each system names its own places, so the messages are
# checked on their own.
nothing=$'bankscriber-cli: Nothing that plays SoundFonts was found. Looked for:\r'
program alone "" ""
own_messages=1 compare no-library -- --detect --banks
[ "$(head -1 "$scratch/no-library.windows.err")" = "$nothing" ] || fail "no-library: $(cat "$scratch/no-library.windows.err")"
grep -qF "  AWE32 or AWE64 cards: no card software, AWEMAN32.DLL in the program's folder, C:\windows\system32 or a folder of the PATH" \
  "$scratch/no-library.windows.err" || fail "no-library: $(cat "$scratch/no-library.windows.err")"
grep -qF '  Qsynth: HKEY_CURRENT_USER\Software\rncbc.org\Qsynth' "$scratch/no-library.windows.err" ||
  fail "no-library: no Qsynth key in $(cat "$scratch/no-library.windows.err")"

program no-entry "$(dirname "$linux_cli")/tests/cards/noentry/libaweman32.so" "$no_entry"
own_messages=1 compare no-entry -- --detect --banks
[ "$(sed -n 2p "$scratch/no-entry.windows.err")" = $'  AWE32 or AWE64 cards: the card software knows none\r' ] ||
  fail "no-entry: $(cat "$scratch/no-entry.windows.err")"

program emulated "$(dirname "$linux_cli")/libaweman32.so" "$emulated"
# The listing: the paths the program joins use the Windows separator.
"$linux" --detect --banks >"$scratch/banks.linux" 2>&1 || fail "banks on Linux"
"${runner[@]}" "$windows" --detect --banks >"$scratch/banks.windows" 2>&1 || fail "banks under Wine"
as_windows "$wine_system" <"$scratch/banks.linux" >"$scratch/banks.expected"
expect_same_file "$scratch/banks.windows" "$scratch/banks.expected"
cat "$scratch/banks.windows"
grep -q 'SFBANK\\SYNTHGS.SF2' "$scratch/banks.windows" || fail "the GS bank was not found through SOUND"
grep -q 'C:\\windows\\system32\\SYNTHGM.SF2' "$scratch/banks.windows" || fail "the GM bank was not found in the system directory"

map_paths=1 linux_system=$wine_system
for mode in drums auto multi; do compare "document-$mode" -- --detect --mode "$mode"; done

finish
