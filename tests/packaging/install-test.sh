#!/usr/bin/env bash
# Installs the Debian package on this machine as its users would (apt-get,
# which also checks that its dependencies can be met), runs the installed
# programs' --version and the demo's build through the installed files (the
# emulated manager library found in its private folder), compares that text
# with the build tree's, then purges the package and checks that every path
# it brought is gone. Run from the source folder, as root or with sudo.
#   tests/packaging/install-test.sh PACKAGE.deb BUILD
set -euo pipefail
deb=$(realpath "$1") build=$2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if dpkg-query -W -f='${Status}' bankscriber 2>/dev/null | grep -q "install ok installed"; then
  echo "bankscriber is installed on this machine already: not testing the package over it" >&2
  exit 1
fi
version=$(dpkg-deb -f "$deb" Version)

# The paths the package holds, and those of them that are there before it.
mapfile -t paths < <(dpkg-deb -c "$deb" | awk '{print substr($6, 2)}' | sed 's|/$||' | grep .)
before=()
for path in "${paths[@]}"; do [ -e "$path" ] && before+=("$path"); done

scratch=$(mktemp -d)
purge() { $sudo dpkg --purge bankscriber >/dev/null 2>&1 || true; rm -rf "$scratch"; }
trap purge EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends --no-remove \
  -o DPkg::Lock::Timeout=900 "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; exit 1; }

fail() { echo "installed package: $*" >&2; exit 1; }
[ "$(/usr/bin/bankscriber-cli --version)" = "bankscriber-cli $version" ] || fail "bankscriber-cli --version"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/bankscriber --version)" = "bankscriber $version" ] ||
  fail "bankscriber --version"
[ ! -e /usr/bin/libaweman32.so ] || fail "the emulated library lies beside the programs"

# The demo machine's cards: two AWE cards through the emulated library, the
# user's own card and Qsynth's; the installed program writes what the build
# tree's writes.
(
  source scripts/demo-machine
  /usr/bin/bankscriber-cli --detect --cards "$BANKSCRIBER_CARDS" --mode auto -o "$scratch/installed.ins" \
    2>"$scratch/installed.err"
  "$build/bankscriber-cli" --detect --cards "$BANKSCRIBER_CARDS" --mode auto -o "$scratch/built.ins" 2>/dev/null
)
grep -q '^\[AWE64 Gold / 10\]' "$scratch/installed.ins" ||
  fail "the demo's AWE cards were not detected: $(cat "$scratch/installed.err")"
cmp "$scratch/installed.ins" "$scratch/built.ins" || fail "the demo's text differs from the build tree's"
installed=$(dpkg -L bankscriber | grep -c .)

$sudo dpkg --purge bankscriber >/dev/null
left=()
for path in "${paths[@]}"; do
  [ -e "$path" ] || continue
  printf '%s\n' "${before[@]}" | grep -qxF "$path" || left+=("$path")
done
((${#left[@]} == 0)) || fail "left behind after purging: ${left[*]}"
echo "installed $(basename "$deb") ($installed paths), ran it and purged it: nothing left behind"
