#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts under a prefix makes the planner a desktop program there: the
# desktop entries pass desktop-file-validate, the metadata passes appstreamcli (with the
# build's version in its release list), and the MIME database built from the prefix types a
# character file, in either case, as the planner's type, with its own icon, opened by the full
# edition with the compact one offered beside it. The program's translations are installed and
# found there.
#   install_test.sh BUILD_DIR VERSION [BINDIR]
set -euo pipefail
build=$1
version=$2
for tool in desktop-file-validate update-desktop-database appstreamcli update-mime-database gio; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: bash scripts/setup.sh test installs it"; exit 1; }
done
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
bindir=${3:-bin}  # where the build installs its programs (games for the package)
share=$prefix/share
cmake --install "$build" --prefix "$prefix" >/dev/null

for language in en ja; do
  [ -s "$share/varneth/translations/varneth_$language.qm" ] || fail "no varneth_$language.qm installed"
done
# Read from beside the installed program, not from the build.
env -u LANGUAGE -u LC_ALL LANG=ja_JP.UTF-8 strace -f -e trace=openat -o "$work/opened" \
  "$prefix/$bindir/Varneth3" --help >"$work/help"
grep -q 'この説明を表示して終わります。' "$work/help" || fail "the installed Varneth3 speaks no Japanese"
grep -q "\"$share/varneth/translations/varneth_ja.qm\"" "$work/opened" ||
  fail "the installed Varneth3 does not read its installed translation"

# The chart window's module stands where the installed programs look for it, relative to them
# (the path is a UTF-16 literal in the program).
for program in Varneth3 Varneth3m; do
  module=$(strings -e l "$prefix/$bindir/$program" | grep -m1 '/varneth-chart\.so$' || true)
  [ -n "$module" ] && [ -f "$prefix/$bindir/$module" ] ||
    fail "$program looks for its chart module at '$module', not installed there"
done

desktop-file-validate "$share"/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$share"/metainfo/*.metainfo.xml ||
  fail "the metadata has no release $version"

# Only the prefix: neither the machine's nor the user's own MIME and application settings.
in_prefix() {
  env PATH="$prefix/bin:$prefix/games:$PATH" XDG_DATA_DIRS="$share" XDG_DATA_HOME="$work/none" \
    XDG_CONFIG_HOME="$work/none" XDG_CONFIG_DIRS="$work/none" "$@"
}
in_prefix update-mime-database "$share/mime"
in_prefix update-desktop-database "$share/applications"
type_of() {
  in_prefix gio info -a standard::content-type "$work/$1" | sed -n 's/^ *standard::content-type: //p'
}
mime=application/x-varneth-character
for name in build.ary BUILD.ARY build.txt; do
  printf '3\r\n' >"$work/$name"
  expected=$mime
  [ "$name" = build.txt ] && expected=text/plain
  [ "$(type_of "$name")" = "$expected" ] || fail "$name is typed $(type_of "$name"), not $expected"
done
# The first icon a desktop looks up for the type is installed, as an SVG and at 48x48.
icons=$(in_prefix gio info -a standard::icon "$work/build.ary" | sed -n 's/^ *standard::icon: //p')
for icon in scalable/mimetypes/${icons%%,*}.svg 48x48/mimetypes/${icons%%,*}.png; do
  [ -f "$share/icons/hicolor/$icon" ] || fail "a character file's icon $icon is not installed (icons: $icons)"
done
apps=$(in_prefix gio mime "$mime")
grep -q "^Default application for .*: org.varneth.Varneth3.desktop$" <<<"$apps" ||
  fail "the full edition does not open character files: $apps"
grep -q "^[[:space:]]org.varneth.Varneth3m.desktop$" <<<"$apps" ||
  fail "the compact edition is not offered for character files: $apps"
echo "ok: desktop entries, metadata and the character file type as installed"
