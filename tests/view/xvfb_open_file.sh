#!/bin/sh
# One real X window started on a character file in another folder, as a file manager starts
# it: `Varneth3 chars/x.ary` shows the caption of the load, and a Save writes the same file
# back beside it, so every value the file holds reached the window.
#   xvfb_open_file.sh VARNETH3 VARNETH_SCRIPT
set -eu
script=$2

# A Knight of job level 50, level 99, STR 80 and DEX 30 in column 0, an Archer in column 2.
prepare_work() {
  mkdir chars
  (cd chars && "$script" >/dev/null) <<'LINES'
pick Combo1 0 7
pick Combo2 0 49
type Text1 0 99
type Text1 1 80
type Text1 5 30
pick Combo1 2 3
type Text6 0 x
click Command3 0
LINES
  cp chars/x.ary original.ary
}
app_file=chars/x.ary
window_name='^Varneth ver.3 open : x.ary$'
. "$(dirname "$0")/xvfb_window.sh" "$1"

click_control 1440 120 615 255    # Command3(0): "Save"
eventually caption_is "Varneth ver.3 save : x.ary" ||
  fail "caption after Save: $(xdotool getwindowname "$window")"
cmp "$work/original.ary" "$work/chars/x.ary" || fail "the file saved back differs from the one opened"
[ ! -e "$work/x.ary" ] || fail "the Save wrote into the folder the program started in"

echo "ok: opened from the command line, caption and every value as in the file"
