#!/usr/bin/env bash
# The window program's --version and --help print on its standard output and
# end it with status 0, no window opened.
#   window-options.sh PROGRAM VERSION RUNNER...
set -uo pipefail
program=$1 version=$2
shift 2
status=0
out=$("$@" "$program" --version </dev/null) || status=$?
[ "$status" = 0 ] && [ "$out" = "bankscriber $version" ] || { echo "FAIL --version: status $status, '$out'"; exit 1; }
out=$("$@" "$program" --help </dev/null) || status=$?
[ "$status" = 0 ] && [ "${out%%$'\n'*}" = "Usage: bankscriber [--help | --version]" ] ||
  { echo "FAIL --help: status $status, '$out'"; exit 1; }
echo "--version and --help print"
