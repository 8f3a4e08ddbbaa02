#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a screenshot of each edition's window under Xvfb, as it looks at start-up:
# docs/screenshot-full.png (Varneth3) and docs/screenshot-compact.png (Varneth3m); then of the
# chart window over three builds the driver makes: docs/screenshot-chart.png (the damage over
# STR) and docs/screenshot-gains.png (what the next points give column 1).
#   scripts/screenshot.sh [build-folder]      (default: build)
# Installs Xvfb, xdotool and ImageMagick's import when missing. The programs run in a fixed,
# empty working folder, so the folder and memo path they show are the same on every run.
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
import=/usr/bin/import
bash "$repo/scripts/setup.sh" screenshot

work="${TMPDIR:-/tmp}/vshot"
rm -rf "$work"
mkdir -p "$work/Varneth"
. "$repo/scripts/xvfb.sh"

start_xvfb "$work" || exit 1

# Mapped is not yet painted: take pictures until two in a row are the same.
settle() {  # window
  "$import" -window "$1" "$work/last.png"
  while :; do
    "$import" -window "$1" "$work/next.png"
    cmp -s "$work/last.png" "$work/next.png" && break
    mv "$work/next.png" "$work/last.png"
  done
}

shoot() {  # program, picture
  (cd "$work/Varneth" && QT_QPA_PLATFORM=xcb exec "$build/apps/$1") >/dev/null 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Varneth$' | head -n 1)
  settle "$window"
  mkdir -p "$repo/docs"
  mv "$work/next.png" "$repo/docs/$2"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  echo "docs/$2"
}

shoot Varneth3 screenshot-full.png
shoot Varneth3m screenshot-compact.png

# Two Knights (STR 50 with a two-handed sword, AGI 60 with a sword) and an Assassin (AGI 40),
# saved by the driver and opened as a file; the chart window keeps its settings in the folder.
mkdir -p "$work/builds"
(cd "$work/builds" && "$build/tools/varneth-script/varneth-script" >/dev/null) <<'LINES'
pick Combo1 0 7
pick Combo2 0 9
pick Combo4 0 4
type Text11 0 160
type Text1 1 50
type Text1 2 30
type Text1 3 40
type Text1 5 30
pick Combo1 1 7
pick Combo2 1 9
pick Combo4 1 3
type Text11 1 100
type Text1 8 30
type Text1 9 60
type Text1 10 30
type Text1 12 45
pick Combo1 2 8
pick Combo2 2 9
pick Combo4 2 2
type Text11 2 120
type Text1 15 20
type Text1 16 40
type Text1 19 70
type Text1 20 20
type Text6 0 builds
click Command3 0
LINES
(cd "$work/builds" && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb \
  exec "$build/apps/Varneth3" builds.ary) >/dev/null 2>&1 &
app_pid=$!
timeout 20 xdotool search --sync --onlyvisible --name 'builds.ary' >/dev/null
xdotool key ctrl+shift+g
chart=$(timeout 20 xdotool search --sync --onlyvisible --name 'グラフと次のポイントの効果' | head -n 1)
xdotool key Tab Down  # from the figure (ダメージ) to the input, and LV down to STR
settle "$chart"
mv "$work/next.png" "$repo/docs/screenshot-chart.png"
echo "docs/screenshot-chart.png"
xdotool windowsize "$chart" 1240 640 key alt+n  # the second tab, 次のポイントの効果(N)
settle "$chart"
mv "$work/next.png" "$repo/docs/screenshot-gains.png"
echo "docs/screenshot-gains.png"
