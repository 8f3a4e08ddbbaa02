#!/usr/bin/env bash
# Builds the Debian package build-package/varneth_<version>_amd64.deb (a Release build of the
# two editions and the driver, packed by CPack) and checks it as the test command does.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$here/scripts/setup.sh" package
build=$here/build-package
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNETH_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
# CPack keeps its staging tree beside the package; an old package of another version goes.
rm -f "$build"/varneth_*.deb
cpack --config "$build/CPackConfig.cmake" -B "$build" >/dev/null
deb=$(echo "$build"/varneth_*_amd64.deb)
bash "$here/scripts/check-deb.sh" "$deb"
echo "$deb"
