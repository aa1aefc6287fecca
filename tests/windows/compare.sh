# Runs the Linux and the Windows program on the same case and compares what
# they write: standard output and the saved file byte for byte, the messages
# on standard error with the CR LF line ends of a Windows console program,
# and the exit status. Sourced by the tests of this folder, which set
# linux (the Linux program), windows (the Windows program), runner (the
# command that runs a Windows program) and scratch (a folder of their own).

failures=0

# windows_path PATH: an absolute Linux path as Wine's Z: drive shows it.
windows_path() { local path=${1//\//\\}; printf 'Z:%s' "$path"; }

# as_windows [LINUX-SYSTEM-DIRECTORY] < TEXT: the bank paths of a listing or
# a document ("000 - /path") as the Windows program shows them: Wine's
# system directory stands for the Linux one, Z: for the root.
as_windows() {
  local system=${1:-/nonexistent}
  sed -e "s| - $system/| - C:/windows/system32/|" -e 's| - /| - Z:/|' -e '/ - [A-Z]:\//s|/|\\|g'
}

# as_windows_warnings [LINUX-SYSTEM-DIRECTORY] < TEXT: the bank paths that
# warnings name ("comes from /path (programs ...) and /path ...") likewise.
as_windows_warnings() {
  local system=${1:-/nonexistent}
  sed -e '/^bankscriber-cli: Warning: /{' -e "s#\(from\|and\) $system/#\1 C:/windows/system32/#g" \
    -e 's#\(from\|and\) /#\1 Z:/#g' -e 's#/#\\#g' -e '}'
}

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# as_windows_reasons < TEXT: the Linux system's reasons that a message gives
# as Wine words them.
as_windows_reasons() {
  sed -e 's/: No such file or directory;/: Path not found;/'
}

# compare NAME -- LINUX ARGUMENTS -- WINDOWS ARGUMENTS
# (with only one list, both programs get it). With own_messages set, each
# system's messages are its own and not compared. With map_paths set, the Linux
# output's bank paths are first turned into Windows ones (as_windows, with
# linux_system as the Linux system directory).
compare() {
  local name=$1
  shift 2
  local linux_args=() windows_args=()
  while (($#)) && [ "$1" != "--" ]; do linux_args+=("$1"); shift; done
  if (($#)); then shift; windows_args=("$@"); else windows_args=("${linux_args[@]}"); fi

  local l="$scratch/$name.linux" w="$scratch/$name.windows" linux_status windows_status
  "$linux" "${linux_args[@]}" </dev/null >"$l.out" 2>"$l.err"
  linux_status=$?
  "${runner[@]}" "$windows" "${windows_args[@]}" </dev/null >"$w.out" 2>"$w.err"
  windows_status=$?
  if [ -n "${map_paths:-}" ]; then
    as_windows "${linux_system:-}" <"$l.out" >"$l.out.mapped" && mv "$l.out.mapped" "$l.out"
    as_windows_warnings "${linux_system:-}" <"$l.err" >"$l.err.mapped" && mv "$l.err.mapped" "$l.err"
  fi
  as_windows_reasons <"$l.err" | sed 's/$/\r/' >"$l.err.crlf"
  [ "$linux_status" = "$windows_status" ] || fail "$name: exit status $windows_status, on Linux $linux_status"
  cmp -s "$l.out" "$w.out" || fail "$name: standard output differs (cmp $l.out $w.out)"
  [ -n "${own_messages:-}" ] || cmp -s "$l.err.crlf" "$w.err" || fail "$name: standard error differs (diff $l.err.crlf $w.err)"
  echo "$name: exit status $windows_status, $(wc -c <"$w.out") bytes"
}

# expect_file FILE CONTENT-FILE: FILE holds exactly that.
expect_same_file() { cmp -s "$1" "$2" || fail "$1 differs from $2"; }

finish() {
  if ((failures)); then
    echo "$failures failures"
    exit 1
  fi
  echo "All cases alike"
}
