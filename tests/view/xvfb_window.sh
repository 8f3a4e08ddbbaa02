# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the real-window tests: starts Xvfb and the program given as $1 in a fresh work
# folder, waits for its window ($window) and gives the helpers below. A test may define
# prepare_work (run in the work folder before the start), app_file (the program's argument),
# window_name (the caption awaited, a pattern), app_in (the folder inside the work folder the
# program starts in, the work folder itself when left out) and app_at_home (1: that folder is
# also the program's home folder, as a desktop menu starts programs). The program keeps its settings in the work
# folder, never in the user's.
app=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: bash scripts/setup.sh test installs it"; exit 1; }
done

work=$(mktemp -d)
. "$(dirname "$0")/../../scripts/xvfb.sh"

fail() { echo "FAIL: $*"; exit 1; }

# Polls a condition for up to ten seconds: X events reach the program asynchronously, and a
# busy machine may take its time.
eventually() {
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || return 1
    sleep 0.05
  done
}

start_xvfb "$work" || fail "no X display"

# What the program keeps for itself (the last session) stays in the work folder.
export XDG_STATE_HOME="$work/state"
if command -v prepare_work >/dev/null 2>&1; then (cd "$work" && prepare_work); fi
start_in="$work/${app_in:-.}"
[ "${app_at_home:-0}" = 1 ] && app_home=$start_in || app_home=${HOME:-/}
(cd "$start_in" && HOME="$app_home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb \
  exec "$app" ${app_file:+"$app_file"}) >"$work/app.log" 2>&1 &
app_pid=$!
window_name=${window_name:-^Varneth\$}
window=$(timeout 20 xdotool search --sync --onlyvisible --name "$window_name" | head -n 1)
[ -n "$window" ] || fail "no window named $window_name"

caption_is() { [ "$(xdotool getwindowname "$window")" = "$1" ]; }
# The middle of a control, given in twips like the tables: left, top, width, height.
move_to_control() {
  xdotool mousemove --window "$window" $((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15))
}
click_control() {
  move_to_control "$@"
  xdotool click 1
}
