#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built varneth_<version>_amd64.deb: its name and fields, its file list, that its
# Depends (computed from the binaries) names the Qt 6 libraries, that lintian finds no error
# or warning and no binary without Debian's hardening, that
# hardening-check agrees, and that the three programs of an unpacked copy answer --version
# with the package's version without a display.
#   check-deb.sh DEB
set -euo pipefail
deb=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
version=$(field Version)
[ "$(field Package)" = varneth ] || fail "package name $(field Package)"
[ "$(field Architecture)" = amd64 ] || fail "architecture $(field Architecture)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ "$(basename "$deb")" = "varneth_${version}_amd64.deb" ] || fail "file name $(basename "$deb")"

depends=$(field Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 libstdc++6 libc6; do
  grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done

listed=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in usr/games/Varneth3 usr/games/Varneth3m usr/games/varneth-script \
    usr/lib/x86_64-linux-gnu/varneth/varneth-chart.so \
    usr/share/applications/org.varneth.Varneth3.desktop \
    usr/share/applications/org.varneth.Varneth3m.desktop \
    usr/share/mime/packages/varneth.xml usr/share/metainfo/org.varneth.Varneth3.metainfo.xml \
    usr/share/man/man1/Varneth3.1.gz usr/share/man/man1/Varneth3m.1.gz \
    usr/share/man/man1/varneth-script.1.gz \
    usr/share/doc/varneth/copyright usr/share/doc/varneth/changelog.gz \
    usr/share/lintian/overrides/varneth; do
  grep -qx "\./$path" <<<"$listed" || fail "$path is not in the package"
done
# Each icon as an SVG and drawn at every size desktops look up.
for icon in apps/org.varneth.Varneth3 apps/org.varneth.Varneth3m mimetypes/application-x-varneth-character; do
  for size in scalable 16x16 24x24 32x32 48x48 64x64 128x128 256x256; do
    path=usr/share/icons/hicolor/$size/${icon%%/*}/${icon#*/}.$([ $size = scalable ] && echo svg || echo png)
    grep -qx "\./$path" <<<"$listed" || fail "$path is not in the package"
  done
done
outside=$(grep -v '^\./usr/' <<<"$listed" | grep -vx '\./' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

# lintian's verdict is its exit status; it complains about root, which changes nothing here.
# Its informational tags say whether the binaries carry Debian's hardening and no notes of the
# compilers: none of those may be left.
said=$(lintian -I --fail-on error,warning "$deb" 2> >(grep -v 'root privileges' >&2)) ||
  { echo "$said"; fail "lintian found errors or warnings"; }
[ -z "$said" ] || echo "$said"
unhardened=$(grep -E ': (hardening-|binary-has-unneeded-section)' <<<"$said" || true)
[ -z "$unhardened" ] || fail "lintian: $unhardened"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
# The licence where Debian and software centres look: a machine-readable copyright file
# whose every Files paragraph names its licence, and the software-centre entry's.
copyright=$unpacked/usr/share/doc/varneth/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable: $(head -n 1 "$copyright")"
unlicensed=$(awk 'BEGIN { RS = "" } /^Files:/ && !/\nLicense: [^\n]/ { print $2 }' "$copyright")
[ -z "$unlicensed" ] || fail "the copyright file names no licence for $unlicensed"
grep -q '^License: GPL-3.0-or-later$' "$copyright" || fail "the copyright file does not say GPL-3.0-or-later"
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
  "$unpacked"/usr/share/metainfo/org.varneth.Varneth3.metainfo.xml || fail "the metainfo has no project_license"

programs=(Varneth3 Varneth3m varneth-script)
# Debian 12 builds no control-flow protection (its peers carry none either). Every call the
# compiler could fortify had its bound proven at build time (with _FORTIFY_SOURCE=3 as well), so
# none is left for a checked variant and the fortify test says "no": that verdict is let through
# only for the calls reviewed here, so that any other unchecked call still fails.
reviewed='memset memmove memcpy pread readlink'
hardened=$(hardening-check --verbose --nocfprotection "${programs[@]/#/$unpacked/usr/games/}") || {
  failed=$(grep ': no' <<<"$hardened" | grep -v '(ignored)$' | grep -v 'Fortify Source functions: no, only unprotected functions found!' || true)
  unreviewed=$(sed -n 's/^\tunprotected: //p' <<<"$hardened" | sort -u | grep -vxF -f <(tr ' ' '\n' <<<"$reviewed") || true)
  [ -z "$failed$unreviewed" ] || fail "hardening-check: ${failed:-unreviewed unchecked calls: $unreviewed}"
}
for program in "${programs[@]}"; do
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$unpacked/usr/games/$program" --version) ||
    fail "$program --version from the package failed"
  [ "$said" = "$program $version" ] || fail "$program --version says '$said', not '$program $version'"
done
echo "ok: $(basename "$deb"): files, Depends, lintian, hardening and --version"
