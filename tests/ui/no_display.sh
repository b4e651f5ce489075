#!/usr/bin/env bash
# Without a display the program must end with a message and status 1, not abort.
# Usage: no_display.sh KOLVANE_BINARY
set -u

output=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" 2>&1)
status=$?
if [[ $status != 1 || $output != *"kolvane: cannot open the window"* ]]; then
  printf 'status %s, output:\n%s\n' "$status" "$output" >&2
  exit 1
fi
