#!/usr/bin/env bash
# Drives the real kolvane window on a private Xvfb display with keys and clicks: types a
# template, range and line-break setting, converts, copies the output through the
# clipboard and closes the window with Esc. Usage: window_end_to_end.sh KOLVANE_BINARY
set -u

binary=$1
for tool in Xvfb xdotool xclip; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed" >&2
    exit 77
  fi
done

source "$(dirname "$0")/x_session.bash"
trap x_session_stop EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

x_session_start || fail "no Xvfb"
x_session_open_window "$binary" || fail "no window"

# The focus starts in 原始. Tab order: 原始, 按钮1, 开始, 结束, 转换后, 按钮2, 换行, ...
# xdotool types characters missing from the keymap by remapping a key on the fly, which
# races with the program's reading of the keymap; Chinese goes through the clipboard.
x_session_paste '第_|_行：'
x_session_type 'ok'
x_session_keys Tab Tab
x_session_type 'x-1'  # the x is filtered out
x_session_keys Tab
x_session_type '1'
x_session_keys Tab Tab Tab space  # ticks 换行
# 按钮1 (开始转换) spans client (352, 248) to (488, 352).
x_session_click $((352 + 68)) $((248 + 52))
# The click left the focus on 按钮1; three Tabs reach 转换后, which then selects everything.
x_session_keys Tab Tab Tab ctrl+c
sleep 0.3

expected=$'第-1行：ok\n第0行：ok\n第1行：ok\n'
copied=$(xclip -o -selection clipboard; printf .)
copied=${copied%.}
if [[ $copied != "$expected" ]]; then
  printf 'expected: %q\ncopied:   %q\n' "$expected" "$copied" >&2
  fail "the output is not what the window should have made"
fi

x_session_keys Escape
for _ in $(seq 100); do
  kill -0 "$KOLVANE_PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$KOLVANE_PID" 2>/dev/null && fail "Esc did not close the window"
wait "$KOLVANE_PID"
status=$?
KOLVANE_PID=""
[[ $status == 0 ]] || fail "the program exited with status $status"
echo "PASS"
