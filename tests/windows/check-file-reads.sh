#!/usr/bin/env bash
# Fails naming each call of the C runtime's that opens, examines or reads a
# file from the libraries of the program's layers: on Windows every file is
# read through the system's own calls (CreateFile, ReadFile), the small
# files as the bank files are. The C runtime keeps the program's own
# standard streams alone.
#   check-file-reads.sh NM LIBRARY...
set -uo pipefail
nm=$1
shift
calls='(open|sopen|wopen|wsopen|open_osfhandle|read|fstat|fstat32|fstat64|fstati64|fstat64i32|stat|stat32|stat64|stati64|wstat|wstat64|wstati64|fopen|wfopen|fread)'
failures=0
for library in "$@"; do
  # "library:object: U symbol"; a C name has one more leading underscore on i686.
  found=$("$nm" -u -A "$library" | awk '{print $1, $NF}' |
    grep -E " (__imp_)?_*$calls\$| .*basic_i?fstream" || true)
  [ -z "$found" ] && continue
  echo "FAIL $(basename "$library") reads files through the C runtime:"
  echo "$found"
  failures=$((failures + 1))
done
[ "$failures" -eq 0 ] && echo "No layer reads a file through the C runtime"
exit "$((failures > 0))"
