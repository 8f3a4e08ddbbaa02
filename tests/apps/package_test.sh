#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of this build, packed by CPack into a temporary folder and checked as
# scripts/package.sh checks its own.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in cpack dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: bash scripts/setup.sh test installs it"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
bash "$(dirname "$0")/../../scripts/check-deb.sh" "$work"/varneth_*_amd64.deb
