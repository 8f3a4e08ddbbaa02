#!/usr/bin/env bash
# Installs what building and testing the planner needs, when it is missing.
# As root it uses apt-get, otherwise sudo; without either it prints the install line and stops.
set -euo pipefail

packages=(cmake ninja-build g++ clang-format qt6-base-dev libgtest-dev libbenchmark-dev
          libxcb-damage0-dev  # the start-up probe sees the first paint
          fonts-ipafont-gothic xvfb xdotool
          strace  # the kill tests stop a save at every system call
          # the desktop files' checks and the Debian package
          appstream desktop-file-utils shared-mime-info libglib2.0-bin dpkg-dev file lintian)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install_line="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sh -c "$install_line"
elif command -v sudo >/dev/null 2>&1; then
  sudo sh -c "$install_line"
else
  echo "Missing packages. Run as root:" >&2
  echo "  $install_line" >&2
  exit 1
fi
