#!/usr/bin/env bash
# A Windows zip as its users open it: the two programs and README.TXT and
# nothing else; README.TXT readable by Notepad on every Windows: plain ASCII,
# every line ended by CR LF, no line wider than 79 characters.
#   check-zip.sh ZIP
set -euo pipefail
zip=$1
names=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
[ "$names" = "README.TXT bankscriber-cli.exe bankscriber.exe " ] || {
  echo "$zip holds: $names" >&2
  exit 1
}
unzip -p "$zip" README.TXT | python3 -c '
import sys
text = sys.stdin.buffer.read()
faults = []
if any(b > 127 for b in text):
    faults.append("bytes above 127 at %s" % [i for i, b in enumerate(text) if b > 127][:5])
lines = text.split(b"\r\n")
if lines[-1]:
    faults.append("the last line has no CR LF")
for number, line in enumerate(lines[:-1], 1):
    if b"\n" in line or b"\r" in line:
        faults.append("line %d has a bare LF or CR" % number)
    if len(line) > 79:
        faults.append("line %d is %d characters wide" % (number, len(line)))
if faults:
    sys.exit("README.TXT: " + "; ".join(faults))
'
echo "$zip: the programs and README.TXT (ASCII, CR LF)"
