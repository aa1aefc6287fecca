#!/usr/bin/env bash
# Checks Windows programs without running them, from their PE headers and
# code (objdump):
#   check-binaries.sh ARCH ALLOWED-IMPORTS MANAGER-DLL PROGRAM...
# - the manager library exports AWEManager, undecorated, and nothing else;
# - each program loads libraries at run time, not AWEMAN32.DLL at its start,
#   and asks for the entry by the name AWEManager;
# - on i686 the entry is __stdcall with four 32-bit arguments: every return
#   pops 16 bytes (ret $0x10);
# - every function the programs import is listed in ALLOWED-IMPORTS (the
#   functions known to exist and work on the oldest Windows claimed, one
#   "DLL function" a line; a note after "#" marks a stub that does no harm,
#   shown for each program that imports it), and their OS and subsystem
#   versions are no newer than the file's "# os MAJOR.MINOR" and
#   "# subsystem MAJOR.MINOR" lines.
set -uo pipefail
arch=$1 allowed=$2 manager=$3
shift 3
objdump=$arch-w64-mingw32-objdump
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

exports=$($objdump -p "$manager" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk '/^\t\[/ {print $3}')
[ "$exports" = "AWEManager" ] || fail "$manager exports: ${exports:-nothing}"
echo "$(basename "$manager") exports: $exports"

if [ "$arch" = i686 ]; then
  # The returns of the entry and of its cold parts, up to the next function.
  rets=$($objdump -d "$manager" | awk '/^[0-9a-f]+ </ {inside = index($0, "<_AWEManager@16") > 0} inside' |
    grep -oE $'\tret[a-z]*( +\\S+)?')
  echo "AWEManager returns with:" $rets
  if [ -z "$rets" ] || grep -qvE 'ret +\$0x10$' <<<"$rets"; then
    fail "AWEManager does not pop its 16 bytes of arguments"
  fi
fi

# "DLL function" for every function a program imports.
imports() {
  $objdump -p "$1" | awk '
    /DLL Name:/ {dll = toupper($3); next}
    dll != "" && /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ {print dll, $3}
    /^$/ {if (dll != "") dll = ""}'
}
os_limit=$(sed -n 's/^# os //p' "$allowed")
subsystem_limit=$(sed -n 's/^# subsystem //p' "$allowed")
# "DLL function" of every allowed function, and "DLL function<TAB>note".
known=$(mktemp)
trap 'rm -f "$known"' EXIT
awk '!/^#/ && NF >= 2 {note = ""; if (match($0, /#.*/)) note = substr($0, RSTART + 2); print $1 " " $2 "\t" note}' \
  "$allowed" >"$known"

# newer VERSION LIMIT: true when VERSION is above LIMIT (both MAJOR.MINOR).
newer() {
  awk -v v="$1" -v limit="$2" 'BEGIN {split(v, a, "."); split(limit, b, "."); exit !(a[1] > b[1] || (a[1] == b[1] && a[2] > b[2]))}'
}

for program in "$@"; do
  name=$(basename "$program")
  imports "$program" | sort -u >"$program.imports"
  [ -s "$program.imports" ] || fail "$name: no imports read"
  # Loaded at run time, so that the program starts without the card software.
  grep -q '^KERNEL32.DLL LoadLibraryA$' "$program.imports" && grep -q '^KERNEL32.DLL GetProcAddress$' "$program.imports" ||
    fail "$name does not load libraries at run time"
  ! grep -q '^AWEMAN32.DLL ' "$program.imports" || fail "$name needs AWEMAN32.DLL to start"
  LC_ALL=C grep -qaP 'AWEManager\x00' "$program" || fail "$name does not ask for AWEManager by that name"
  while IFS=$'\t' read -r verdict function note; do
    if [ "$verdict" = unknown ]; then
      fail "$name imports $function, not known on the oldest Windows claimed"
    else
      echo "NOTE $name imports $function: $note"
    fi
  done < <(awk -F'\t' 'NR == FNR {known[$1] = $2; next}
    !($0 in known) {print "unknown\t" $0; next}
    known[$0] != "" {print "note\t" $0 "\t" known[$0]}' "$known" "$program.imports")
  headers=$($objdump -p "$program")
  version() { awk -v field="$1" '$1 == "Major" field {major = $2} $1 == "Minor" field {minor = $2} END {print major "." minor}' <<<"$headers"; }
  os=$(version OSystemVersion) subsystem=$(version SubsystemVersion)
  [ -z "$os_limit" ] || ! newer "$os" "$os_limit" || fail "$name: OS version $os is newer than $os_limit"
  ! newer "$subsystem" "$subsystem_limit" || fail "$name: subsystem version $subsystem is newer than $subsystem_limit"
  echo "$name: $(wc -l <"$program.imports") imported functions, OS $os, subsystem $subsystem"
done

if ((failures)); then
  echo "$failures failures"
  exit 1
fi
