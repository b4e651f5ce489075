#!/usr/bin/env bash
# Drives the real kolvane window on a private Xvfb display with keys and clicks. Under
# openbox: the frame offers no minimise or maximise, and a window asked to minimise comes
# back; types a template, range and line-break setting, converts, copies the output
# through the clipboard; starts a slow run, cancels it with Esc from its progress box and
# checks the output is unchanged; closes the window with Alt+F4 during a run. Then, on a
# bare X server without a window manager, a missing input shows its message and the focus
# comes back into the empty box, an Esc just after a run leaves the window open, and the
# program ends when another program destroys its window. The program's home stays empty.
# Usage: window_end_to_end.sh KOLVANE_BINARY
set -u

binary=$1
for tool in Xvfb xdotool xclip xprop openbox; do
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

# Tab order: 原始, 按钮1, 开始, 结束, 转换后, 按钮2, 换行, 按钮3, 按钮4, 按钮5, 规则1, 规则2.
# 按钮1 (开始转换) spans client (352, 248) to (488, 352).
click_convert() {
  x_session_click $((352 + 68)) $((248 + 52))
}

# From 按钮1, three Tabs reach 转换后, which then selects everything; checks what it copies.
expect_output_from_convert_button() {
  x_session_keys Tab Tab Tab ctrl+c
  sleep 0.3
  local copied
  copied=$(xclip -o -selection clipboard; printf .)
  copied=${copied%.}
  if [[ $copied != "$1" ]]; then
    printf 'expected: %q\ncopied:   %q\n' "$1" "$copied" >&2
    fail "$2"
  fi
}

# Waits up to $2 tenths of a second for the process to end; its exit status must be 0.
expect_exit() {
  for _ in $(seq "$2"); do
    kill -0 "$KOLVANE_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$KOLVANE_PID" 2>/dev/null && fail "$1 did not close the window in time"
  wait "$KOLVANE_PID"
  local status=$?
  KOLVANE_PID=""
  [[ $status == 0 ]] || fail "the program exited with status $status after $1"
}

progress_box() {
  xdotool search --onlyvisible --name '^正在转换$' 2>/dev/null | head -n 1
}

x_session_start || fail "no Xvfb"
x_session_start_window_manager || fail "no window manager"
# The program's own home, which must stay empty: it keeps no settings.
program_home=$(mktemp -d "${TMPDIR:-/tmp}/kolvane-home.XXXXXX")
export HOME=$program_home
trap 'x_session_stop; rm -rf "$program_home"' EXIT
x_session_open_window "$binary" || fail "no window"

# openbox draws a button for each action it allows; the frame has only the close button
# and the window menu.
actions=$(xprop -id "$KOLVANE_WINDOW" _NET_WM_ALLOWED_ACTIONS)
[[ $actions == *_NET_WM_ACTION_CLOSE* ]] || fail "the window cannot be closed: $actions"
[[ $actions != *_NET_WM_ACTION_MINIMIZE* && $actions != *_NET_WM_ACTION_MAXIMIZE* ]] ||
  fail "the window may be minimised or maximised: $actions"

# Asked to minimise all the same, the window stays or comes straight back.
xdotool windowminimize "$KOLVANE_WINDOW"
sleep 0.5
for _ in $(seq 30); do
  sleep 0.1
  xprop -id "$KOLVANE_WINDOW" WM_STATE | grep -q 'window state: Normal' && break
done
xprop -id "$KOLVANE_WINDOW" WM_STATE | grep -q 'window state: Normal' ||
  fail "the window stayed minimised"
xdotool windowactivate --sync "$KOLVANE_WINDOW"

# xdotool types characters missing from the keymap by remapping a key on the fly, which
# races with the program's reading of the keymap; Chinese goes through the clipboard.
x_session_paste '第_|_行：'
x_session_type 'ok'
x_session_keys Tab Tab
x_session_type 'x-1'  # the x is filtered out
x_session_keys Tab
x_session_type '1'
x_session_keys Tab Tab Tab space  # ticks 换行
click_convert
expected=$'第-1行：ok\n第0行：ok\n第1行：ok\n'
expect_output_from_convert_button "$expected" "the output is not what the window should have made"

# The save dialog opens from 转换后 and Esc closes it.
x_session_keys ctrl+s
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^保存到文件$' | head -n 1)
[[ -n $dialog ]] || fail "no file dialog for Ctrl+S in the output box"
xdotool windowactivate --sync "$dialog"
x_session_keys Escape
for _ in $(seq 20); do
  [[ -z $(xdotool search --onlyvisible --name '^保存到文件$' 2>/dev/null) ]] && break
  sleep 0.1
done
xdotool windowactivate --sync "$KOLVANE_WINDOW"

# A rule of about a tenth of a second per line over 100,000 lines: the progress box comes,
# Esc takes it away at once and 转换后 keeps the last output.
x_session_keys Tab Tab Tab Tab Tab Tab  # from 转换后 to 规则1
x_session_type '(9^99999+_||_)%7^50000%1000'
x_session_keys Tab Tab ctrl+End  # 原始
x_session_type '_||_'
x_session_keys Tab Tab Tab ctrl+a  # 结束
x_session_type '100000'
click_convert
sleep 1
box=$(progress_box)
[[ -n $box ]] || fail "no progress box during a slow run"
x_session_keys Escape
for _ in $(seq 5); do
  [[ -z $(progress_box) ]] && break
  sleep 0.1
done
[[ -z $(progress_box) ]] && kill -0 "$KOLVANE_PID" 2>/dev/null ||
  fail "Esc did not cancel the run within half a second"
# The cancel left the focus on 按钮1.
expect_output_from_convert_button "$expected" "a cancelled run changed the output"

# The window manager's close during a run cancels it and ends the program.
click_convert
sleep 1
[[ -n $(progress_box) ]] || fail "no progress box during the second slow run"
xdotool windowactivate --sync "$KOLVANE_WINDOW"
x_session_keys alt+F4
expect_exit "Alt+F4 during a run" 10
x_session_stop

# No window manager: after the message box, the main window is active again and the focus
# is in the empty box.
XVFB_PID=""
WM_PID=""
x_session_start || fail "no second Xvfb"
x_session_open_window "$binary" || fail "no second window"
x_session_keys Tab space  # 按钮1 with every box empty
message=$(timeout 10 xdotool search --sync --onlyvisible --name '^信息：$' | head -n 1)
[[ -n $message ]] || fail "no message box for the missing start value"
xdotool windowfocus --sync "$message"
x_session_keys Return
sleep 0.3
x_session_type '1'  # into 开始, where the focus went
x_session_keys Tab
x_session_type '2'
x_session_keys shift+Tab shift+Tab shift+Tab  # 原始
x_session_type 'z'
x_session_keys Tab space
# An Esc just after a run is taken as meant for the run; a second later Esc closes. The
# pause lets the one-line run end first, also in a sanitizer build, well inside the second.
sleep 0.5
x_session_keys Escape
sleep 0.3
kill -0 "$KOLVANE_PID" 2>/dev/null || fail "an Esc just after a run closed the window"
expect_output_from_convert_button "zz" "the focus did not come back after the message box"
sleep 1
x_session_keys Escape
expect_exit "Esc" 100

# Another program destroys the window: the program ends.
x_session_open_window "$binary" || fail "no third window"
xdotool windowclose "$KOLVANE_WINDOW"
expect_exit "destroying the window" 30

leftovers=$(find "$program_home" -mindepth 1)
[[ -z $leftovers ]] || fail "the program wrote into its home: $leftovers"
echo "PASS"
