#!/usr/bin/env bash
# bankscriber-cli.exe under Wine against the Linux build, byte for byte, on
# Debian's SoundFonts: every output mode, -o (a file and NUL), a missing bank
# file, a usage error, and the exit statuses.
#   cli-matches-linux.sh LINUX_CLI WINDOWS_CLI SCRATCH RUNNER...
set -uo pipefail
linux=$1 windows=$2 scratch=$3
shift 3
runner=("$@")
source "$(dirname "$0")/compare.sh"
rm -rf "$scratch" && mkdir -p "$scratch" && cd "$scratch" || exit 1

gm=/usr/share/sounds/sf2/TimGM6mb.sf2
fluid=/usr/share/sounds/sf2/FluidR3_GM.sf2
cards=(--card "AWE64 Gold" --bank 0="$gm" --bank 1="$fluid" --card AWE32 --bank 0="$fluid" --bank 10="$gm")

for mode in drums auto multi; do compare "preview-$mode" -- --mode "$mode" "${cards[@]}"; done
compare raw -- --raw --mode auto "${cards[@]}"
compare banks -- --banks "${cards[@]}"

# Bank paths as a Windows user writes them give the same document, paths
# aside.
map_paths=1
compare windows-paths -- --mode auto --card A --bank 0="$gm" --bank 2="$fluid" \
  -- --mode auto --card A --bank 0="$(windows_path "$gm")" --bank 2="$(windows_path "$fluid")"
unset map_paths

compare save-file -- -o "$scratch/linux.ins" --mode multi "${cards[@]}" \
  -- -o "$(windows_path "$scratch/windows.ins")" --mode multi "${cards[@]}"
expect_same_file "$scratch/windows.ins" "$scratch/linux.ins"
"$linux" --mode multi "${cards[@]}" >"$scratch/preview.out"
expect_same_file "$scratch/windows.ins" "$scratch/preview.out"

compare save-null -- -o /dev/null "${cards[@]}" -- -o NUL "${cards[@]}"
[ ! -e "$scratch/NUL" ] || fail "-o NUL made a file"

# Names in any language: a bank in a folder whose name no Western code page
# spells, given to --bank and read from an OmniMIDI list (as a MIDI Name
# Document, UTF-8 on both systems), and a REAPER bank file whose note files
# take such names. Wine hands arguments and file names over as UTF-8 in a
# UTF-8 locale. The .ins text, for Cakewalk, is in the code page on Windows.
export LANG=C.UTF-8
world="$scratch/Звуки 音色"
mkdir -p "$world/linux" "$world/windows"
cp "$gm" "$world/Größe Drums.sf2"
map_paths=1
compare any-language-bank -- --format midnam --mode auto --card A --bank 0="$world/Größe Drums.sf2" \
  -- --format midnam --mode auto --card A --bank 0="$(windows_path "$world/Größe Drums.sf2")"
printf '{"SoundFonts": [{"path": "%s", "enabled": true}]}' "$world/Größe Drums.sf2" >"$world/linux.json"
printf '{"SoundFonts": [{"path": "%s", "enabled": true}]}' "$(windows_path "$world/Größe Drums.sf2" | sed 's/\\/\\\\/g')" \
  >"$world/windows.json"
compare any-language-omnimidi -- --format midnam --omnimidi "$world/linux.json" \
  -- --format midnam --omnimidi "$(windows_path "$world/windows.json")"
grep -q 'Größe Drums' "$scratch/any-language-omnimidi.windows.out" || fail "the OmniMIDI list's bank is not named"
"${runner[@]}" "$windows" --card A --bank 0="$(windows_path "$world/Größe Drums.sf2")" </dev/null \
  >"$scratch/any-language.ins" 2>/dev/null || fail "the .ins of a bank in any language is not written"
LC_ALL=C grep -aq $'^\\[Gr\xf6\xdfe Drums/0\\]\r$' "$scratch/any-language.ins" ||
  fail "the .ins does not spell the bank's name in the code page ($scratch/any-language.ins)"
LC_ALL=C grep -aq '\\????? ??\\Gr..e Drums.sf2' "$scratch/any-language.ins" ||
  fail "the .ins does not show letters the code page lacks as '?' ($scratch/any-language.ins)"
unset map_paths
compare any-language-reaper -- -o "$world/linux/Мои банки.reabank" --format reaper --mode auto \
  --card A --bank 0="$world/Größe Drums.sf2" \
  -- -o "$(windows_path "$world/windows/Мои банки.reabank")" --format reaper --mode auto \
  --card A --bank 0="$(windows_path "$world/Größe Drums.sf2")"
diff -r "$world/linux" "$world/windows" >/dev/null || fail "the REAPER files differ (diff -r '$world/linux' '$world/windows')"
[ "$(ls "$world/windows" | grep -c 'Мои банки - .*Größe Drums.*\.txt$')" -gt 0 ] || fail "no note file named in UTF-8"

compare missing-skipped -- --card A --bank 0=/nowhere/x.sf2 --bank 1="$gm"
compare missing-aborted -- --on-error abort --card A --bank 0=/nowhere/x.sf2 --bank 1="$gm"
compare nothing-to-define -- --card A --bank 200="$gm"
compare usage-error -- --mode 3 --card A --bank 0="$gm"
compare help -- --help
compare version -- --version
compare joined-values -- --mode=auto --card=A --bank=0="$gm" -o -
compare format-mismatch -- --format ins -o x.midnam --card A

finish
