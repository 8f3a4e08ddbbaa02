#!/bin/sh
# Takes a screenshot of each edition's window under Xvfb, as it looks at start-up:
# docs/screenshot-full.png (Varneth3) and docs/screenshot-compact.png (Varneth3m).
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

shoot() {  # program, picture
  (cd "$work/Varneth" && QT_QPA_PLATFORM=xcb exec "$build/apps/$1") >/dev/null 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Varneth$' | head -n 1)
  # Mapped is not yet painted: take pictures until two in a row are the same.
  "$import" -window "$window" "$work/last.png"
  while :; do
    "$import" -window "$window" "$work/next.png"
    cmp -s "$work/last.png" "$work/next.png" && break
    mv "$work/next.png" "$work/last.png"
  done
  mkdir -p "$repo/docs"
  mv "$work/next.png" "$repo/docs/$2"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  echo "docs/$2"
}

shoot Varneth3 screenshot-full.png
shoot Varneth3m screenshot-compact.png
