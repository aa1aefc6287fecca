#!/usr/bin/env bash
# The manuals as man renders them: neither mandoc's lint (down to its style
# messages) nor groff with all its warnings may say a word.
#   lint-man.sh PAGE...
set -uo pipefail
status=0
for page in "$@"; do
  said=$(mandoc -T lint -W style "$page" 2>&1; groff -ww -z -man -Tutf8 "$page" 2>&1)
  if [ -n "$said" ]; then
    echo "$said"
    status=1
  fi
done
exit $status
