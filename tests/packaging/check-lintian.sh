#!/usr/bin/env bash
# lintian on a package: every error and warning must be a tag that the
# document's "Findings" table lists (a row beginning with the tag in
# backquotes), with its reason; anything else fails.
#   check-lintian.sh PACKAGE.deb DOCUMENT.md
set -euo pipefail
deb=$1 document=$2

listed=$(sed -n '/^## Findings/,/^## /s/^| `\([a-z0-9-]*\)` .*/\1/p' "$document")
found=$(lintian --no-cfg "$deb" 2>/dev/null | grep -E '^[EW]: ' || true)
echo "${found:-lintian: no errors or warnings}"
unlisted=$(while read -r line; do
  [ -n "$line" ] || continue
  tag=$(awk '{print $3}' <<<"$line")
  grep -qxF "$tag" <<<"$listed" || echo "$line"
done <<<"$found")
if [ -n "$unlisted" ]; then
  echo "lintian findings that $document does not list:" >&2
  echo "$unlisted" >&2
  exit 1
fi
