#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Started from the desktop menu, which starts programs in the home folder, the planner works
# in "Varneth" under the documents folder, made then, or, when its settings remember one, in
# the folder it worked in last: a Save writes there, never into the bare home folder.
#   xvfb_home_folder.sh VARNETH3 first|remembered
set -eu
case=$2

prepare_work() {
  mkdir home last
  if [ "$case" = remembered ]; then
    mkdir -p config/Varneth
    printf '[folders]\nlast=%s\n' "$PWD/last" >config/Varneth/Varneth.conf
  fi
}
app_in=home
app_at_home=1
. "$(dirname "$0")/xvfb_window.sh" "$1"

if [ "$case" = remembered ]; then saved="$work/last"; else saved="$work/home/Documents/Varneth"; fi
[ -d "$saved" ] || fail "no folder $saved to work in"
click_control 1440 120 615 255    # Command3(0): "Save"
eventually caption_is "Varneth ver.3 save : char.ary" ||
  fail "caption after Save: $(xdotool getwindowname "$window")"
[ -f "$saved/char.ary" ] || fail "the Save did not write $saved/char.ary"
[ ! -e "$work/home/char.ary" ] || fail "the Save wrote into the bare home folder"

echo "ok: started at home ($case), the planner works in $saved"
