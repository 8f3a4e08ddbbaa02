#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard and the wheel in one real X window (Varneth3 under Xvfb, xdotool as the user):
# a Tab pass over the whole window changes nothing that Save writes; Enter and keypad Enter
# on the focused STR "+" of column 1 raise STR; "a" typed three times quickly walks column 2's
# job list to the third job that begins with A; the wheel over column 1's unfocused job list
# changes nothing.
set -eu

. "$(dirname "$0")/xvfb_window.sh" "$1"

# Clicks "Save" and waits for the file it writes; the caption stays the same from the second
# save on, so the file itself is the sign.
save() {
  rm -f "$work/char.ary"
  click_control 1440 120 615 255  # Command3(0)
  eventually [ -s "$work/char.ary" ] || fail "Save wrote no file"
  tr -d '\r' <"$work/char.ary" >"$work/$1"
}
# Line n of the last save: the version mark, then 15 values a column in the order job, job
# level, level, STR, ...
value() { sed -n "$1p" "$work/$2"; }

save before.ary
xdotool key --delay 5 --repeat 400 Tab
save after-tab.ary
cmp -s "$work/before.ary" "$work/after-tab.ary" ||
  fail "a Tab pass changed the build: $(diff "$work/before.ary" "$work/after-tab.ary" | head -5)"

click_control 3120 1680 375 270  # Text1(8): STR of column 1; Tab goes on to its "+"
xdotool key Tab Return
xdotool key KP_Enter
save after-enter.ary
[ "$(value 20 after-enter.ary)" = 3 ] || fail "STR after Enter, keypad Enter: $(value 20 after-enter.ary)"

click_control 6120 1080 375 270  # Text1(14): the level of column 2; the job list is two stops back
xdotool key shift+Tab shift+Tab
xdotool type --delay 20 aaa
move_to_control 3120 480 1815 315  # Combo1(1), unfocused
xdotool click 5 click 5
save after-keys.ary
# Archer, Acolyte, Assasin: list positions 3, 5, 8.
[ "$(value 32 after-keys.ary)" = 8 ] || fail "column 2's job after a a a: $(value 32 after-keys.ary)"
[ "$(value 17 after-keys.ary)" = 0 ] || fail "the wheel changed column 1's job to $(value 17 after-keys.ary)"

echo "ok: Tab pass, Enter, repeated letters and the wheel as expected"
