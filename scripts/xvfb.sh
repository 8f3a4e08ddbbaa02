# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need a real X display: starts Xvfb on a display it picks
# itself and exports DISPLAY. The caller kills "$xvfb_pid" when done.
#   start_xvfb WORK_FOLDER
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  tries=0
  until [ -s "$1/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { echo "Xvfb did not start: $(cat "$1/xvfb.log")" >&2; return 1; }
    sleep 0.05
  done
  DISPLAY=":$(cat "$1/display")"
  export DISPLAY
}

# Qt programs on that display: the xcb platform, and a runtime folder of their own where the
# session has none, so Qt does not warn.
#   use_display_for_qt WORK_FOLDER
use_display_for_qt() {
  QT_QPA_PLATFORM=xcb
  export DISPLAY QT_QPA_PLATFORM
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$1/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
  fi
}

# Ends the program ($app_pid) and Xvfb and removes the work folder ($work) when the sourcing
# script exits, however it exits.
xvfb_pid=
app_pid=
clean_up() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap clean_up EXIT
