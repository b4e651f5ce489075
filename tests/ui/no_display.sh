#!/usr/bin/env bash
# Without a display the program must end with a message and status 1, not abort; --help
# and --version answer all the same. Usage: no_display.sh KOLVANE_BINARY
set -u

run() {
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" 2>&1)
  status=$?
}

fail() {
  printf '%s: status %s, output:\n%s\n' "$1" "$status" "$output" >&2
  exit 1
}

run "$1"
[[ $status == 1 && $output == *"kolvane: cannot open the window"* ]] || fail "no option"
run "$1" --version
[[ $status == 0 && $output =~ ^kolvane\ [0-9]+\.[0-9.]+$ ]] || fail "--version"
for option in --help -h; do
  run "$1" "$option"
  [[ $status == 0 && $output == "Usage: kolvane "*"--version"* ]] || fail "$option"
done
run "$1" --version --help
[[ $status == 1 ]] || fail "two options open the window"
