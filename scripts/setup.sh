#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the packages a command needs, when they are missing. Each package is named once, in
# the set it first belongs to; a set brings the sets it stands on.
#   bash scripts/setup.sh run        building and starting the two programs
#   bash scripts/setup.sh package    + making and checking the Debian package
#   bash scripts/setup.sh test       + every test (the test command also checks the package)
#   bash scripts/setup.sh bench      + the benchmarks, a Release build (the start-up probe needs a display)
#   bash scripts/setup.sh screenshot + the screenshots of the two windows
#   bash scripts/setup.sh fuzz       + the fuzz targets
#   bash scripts/setup.sh fresh      making a fresh Debian root for the fresh-machine check
#   bash scripts/setup.sh screen-reader + Orca and the accessibility bus, for scripts/orca-tabs.sh
# As root it uses apt-get, otherwise sudo; without either it prints the install line and stops.
# It waits for another package manager's lock instead of failing.
set -euo pipefail

run=(cmake ninja-build g++ qt6-base-dev
     librsvg2-bin  # the PNG icons are drawn from the SVGs
     qt6-charts-dev libqt6opengl6-dev  # the chart window; Qt Charts' CMake files need OpenGL's
     qt6-l10n-tools         # lrelease makes the program's translations
     qt6-translations-l10n  # Qt's own words in the window's language
     fonts-ipafont-gothic)  # the stand-in for the window's Japanese faces
release=(dpkg-dev)  # Debian's build flags, which every Release build takes
package=(file lintian devscripts  # hardening-check
         git  # the package is dated by the last commit
         # the desktop entries, the file type and the software-centre entry
         appstream desktop-file-utils shared-mime-info libglib2.0-bin)
display=(xvfb xdotool  # a real window is started, clicked and typed into
         x11-utils)  # xprop reads the window's icon
test=(libgtest-dev libgmock-dev
      clang-format-14  # pinned: the format check is this version's layout
      clang-tidy-14  # pinned with it: the findings are this version's
      strace  # the kill tests stop a save at every system call
      mold  # the test builds link with it: a link takes a third of the time
      reuse)  # every file says its licence
bench=(libbenchmark-dev
       libxcb-damage0-dev)  # the start-up probe sees the first paint
screenshot=(imagemagick)
fuzz=(clang)
fresh=(debootstrap)
screen_reader=(orca  # what a blind player hears: scripts/orca-tabs.sh
               at-spi2-core dbus-x11)  # the accessibility bus, in a session of its own

case "${1:-}" in
  run) packages=("${run[@]}") ;;
  package) packages=("${run[@]}" "${release[@]}" "${package[@]}") ;;
  test) packages=("${run[@]}" "${release[@]}" "${package[@]}" "${display[@]}" "${test[@]}") ;;
  bench) packages=("${run[@]}" "${release[@]}" "${display[@]}" "${bench[@]}") ;;
  screenshot) packages=("${run[@]}" "${display[@]}" "${screenshot[@]}") ;;
  fuzz) packages=("${run[@]}" "${fuzz[@]}") ;;
  fresh) packages=("${fresh[@]}") ;;
  screen-reader) packages=("${run[@]}" "${display[@]}" "${screen_reader[@]}") ;;
  *) echo "usage: bash scripts/setup.sh run|package|test|bench|screenshot|fuzz|fresh|screen-reader" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

wait_lock="-o DPkg::Lock::Timeout=300"
install_line="apt-get $wait_lock update && DEBIAN_FRONTEND=noninteractive apt-get $wait_lock install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sh -c "$install_line"
elif command -v sudo >/dev/null 2>&1; then
  sudo sh -c "$install_line"
else
  echo "Missing packages. Run as root:" >&2
  echo "  $install_line" >&2
  exit 1
fi
