#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's own icon: the program, installed or not, gives the window system
# (_NET_WM_ICON) its icon at every size drawn from its SVG.
#   window_icon.sh PROGRAM SIZE...
set -eu
program=$1
command -v xprop >/dev/null 2>&1 || { echo "xprop is not installed: bash scripts/setup.sh test installs it"; exit 1; }
. "$(dirname "$0")/../view/xvfb_window.sh" "$program"
shift

# Read whole (the icons are some 370 KB); xprop names each icon "Icon (W x H):".
sizes=$(xprop -len 100000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' |
  sed 's/Icon (\([0-9]*\) x \1)/\1/' | sort -n | tr '\n' ' ')
[ "$sizes" = "$* " ] || fail "$(basename "$program"): window icon sizes '$sizes', not '$*'"
echo "ok: $(basename "$program"): window icon at $*"
