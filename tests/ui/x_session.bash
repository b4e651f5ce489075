# Helpers to drive the kolvane window on a private Xvfb display; sourced by the end-to-end
# test and by scripts/window_screenshot. Callers set `trap x_session_stop EXIT`.

# Window titles are Chinese: the program writes them, and xdotool reads them, in the
# locale's encoding, which must be UTF-8 whatever the caller's environment says.
export LC_ALL=C.UTF-8

XVFB_PID=""
WM_PID=""
KOLVANE_PID=""
KOLVANE_WINDOW=""

# Starts Xvfb on a display number it picks itself and points DISPLAY at it.
x_session_start() {
  XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kolvane-x.XXXXXX")
  export XDG_RUNTIME_DIR
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$number_file" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [[ -s $number_file ]] && break
    sleep 0.1
  done
  DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
  export DISPLAY
  rm -f "$number_file"
  [[ $DISPLAY != ":" ]] || { echo "Xvfb did not start" >&2; return 1; }
}

# Starts openbox on the display and waits until it manages windows.
x_session_start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  WM_PID=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "openbox did not start" >&2
  return 1
}

# Starts the program and waits until its window is mapped; sets KOLVANE_WINDOW.
x_session_open_window() {
  QT_QPA_PLATFORM=xcb "$1" &
  KOLVANE_PID=$!
  KOLVANE_WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name '^KolvaneV1$' | head -n 1)
  [[ -n $KOLVANE_WINDOW ]] || { echo "the window did not appear" >&2; return 1; }
  # Without a window manager nothing hands out the keyboard focus.
  xdotool windowfocus --sync "$KOLVANE_WINDOW"
}

# Clicks at client coordinates of the window.
x_session_click() {
  xdotool mousemove --window "$KOLVANE_WINDOW" --sync "$1" "$2" click 1
}

x_session_keys() {
  xdotool key --delay 30 "$@"
}

x_session_type() {
  xdotool type --delay 30 "$1"
}

# Puts UTF-8 text on the clipboard and pastes it where the focus is. xclip stays behind
# to serve the clipboard and says so on stderr when the display goes away.
x_session_paste() {
  printf '%s' "$1" | xclip -selection clipboard 2>/dev/null
  x_session_keys ctrl+v
}

# The program goes first, so that it does not see its display vanish. Safe under set -e.
x_session_stop() {
  if [[ -n $KOLVANE_PID ]]; then
    kill "$KOLVANE_PID" 2>/dev/null || true
    wait "$KOLVANE_PID" 2>/dev/null || true
  fi
  if [[ -n $WM_PID ]]; then
    kill "$WM_PID" 2>/dev/null || true
    wait "$WM_PID" 2>/dev/null || true
  fi
  if [[ -n $XVFB_PID ]]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  if [[ ${XDG_RUNTIME_DIR:-} == */kolvane-x.* ]]; then
    rm -rf "$XDG_RUNTIME_DIR"
  fi
}
