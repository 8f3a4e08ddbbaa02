#!/usr/bin/env bash
# Proves the README's two commands on a fresh machine: a minimal Debian 12 root (debootstrap
# --variant=minbase, from the Debian source this machine's apt uses) gets a clean clone of the
# current commit, and runs in it, as root and exactly as the README writes them, the start
# command with --version (which answers without a window) and then the test command. Starting
# first shows that the running set of packages alone builds and starts the program; the tests
# fail, not skip, where a tool is missing, so a pass shows the package lists complete.
#
# The bare root is kept as a tarball in /var/cache/varneth-fresh-machine, so a second run skips
# the download. The root runs in a mount and process namespace of its own, with its own /proc,
# a private /dev (null, zero, full, random, urandom, tty, its own devpts and /dev/shm), never
# the machine's own /dev; every mount and process goes with the namespace, and the root is
# removed, on every path. Needs root. Prints the first error line and fails when either
# command fails.
#   bash scripts/fresh-machine-check.sh
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
suite=bookworm
cache=/var/cache/varneth-fresh-machine
tarball=$cache/debian-$suite-minbase.tar

# Inside the namespaces: mount what a root needs, then run the two commands in it.
if [ "${1:-}" = --inside ]; then
  root=$2 start_line=$3 test_line=$4
  mount -t proc proc "$root/proc"
  mount -t tmpfs -o mode=0755,nosuid dev "$root/dev"
  while read -r name major minor; do
    mknod -m 666 "$root/dev/$name" c "$major" "$minor"
  done <<<$'null 1 3\nzero 1 5\nfull 1 7\nrandom 1 8\nurandom 1 9\ntty 5 0'
  mkdir "$root/dev/pts" "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
  ln -s pts/ptmx "$root/dev/ptmx"
  ln -s /proc/self/fd "$root/dev/fd"
  ln -s /proc/self/fd/0 "$root/dev/stdin"
  ln -s /proc/self/fd/1 "$root/dev/stdout"
  ln -s /proc/self/fd/2 "$root/dev/stderr"
  in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      HOME=/root TERM=dumb ${http_proxy:+http_proxy=$http_proxy} ${https_proxy:+https_proxy=$https_proxy} \
      /bin/bash -c "cd /root/varneth && $1"
  }
  echo "== $start_line --version"
  in_root "$start_line --version"
  echo "== $test_line"
  in_root "$test_line"
  exit 0
fi

[ "$(id -u)" -eq 0 ] || { echo "fresh-machine check: must run as root (debootstrap, chroot, mounts)" >&2; exit 1; }
bash "$here/scripts/setup.sh" fresh

# The README's two commands, as its block of the two commands writes them.
commands=$(sed -n '/^## The two commands/,/^## /p' "$here/README.md" | sed 's/[[:space:]]*#.*//')
start_line=$(grep -m1 -E '^bash scripts/start\.sh' <<<"$commands") || true
test_line=$(grep -m1 -E '^bash scripts/test\.sh' <<<"$commands") || true
[ -n "$start_line" ] && [ -n "$test_line" ] || { echo "fresh-machine check: the README names no start or test command" >&2; exit 1; }

# The Debian source this machine's apt uses for $suite: the first deb822 stanza, or else the
# first one-line entry, that carries the suite.
deb822_source() {
  awk -v suite="$suite" 'BEGIN { RS = ""; FS = "\n" }
    { types = uris = suites = ""
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^Types:/) types = $i " "
        if ($i ~ /^URIs:/) uris = $i
        if ($i ~ /^Suites:/) suites = $i " "
        if ($i ~ /^Enabled:[ \t]*no/) types = ""
      }
      if (types ~ /[ \t]deb[ \t]/ && suites ~ ("[ \t]" suite "[ \t]")) {
        sub(/^URIs:[ \t]*/, "", uris); split(uris, u, /[ \t]+/); print u[1]; exit
      } }' "$@"
}
one_line_source() {
  awk -v suite="$suite" '$1 == "deb" { i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                                       if ($(i + 1) == suite) { print $i; exit } }' "$@"
}
shopt -s nullglob
deb822=(/etc/apt/sources.list.d/*.sources)
one_line=(/etc/apt/sources.list.d/*.list)
[ -e /etc/apt/sources.list ] && one_line+=(/etc/apt/sources.list)
mirror=
[ ${#deb822[@]} -gt 0 ] && mirror=$(deb822_source "${deb822[@]}")
[ -z "$mirror" ] && [ ${#one_line[@]} -gt 0 ] && mirror=$(one_line_source "${one_line[@]}")
shopt -u nullglob
[ -n "$mirror" ] || { echo "fresh-machine check: this machine's apt has no source for $suite" >&2; exit 1; }

root=
log=$(mktemp /var/tmp/varneth-fresh-machine.XXXXXX.log)
inside=
clean_up() {
  set +e
  # unshare hands the kill to the namespace's first process, whose end ends every process in
  # the namespace and so every mount.
  if [ -n "$inside" ]; then
    kill -TERM "$inside" 2>/dev/null
    wait "$inside" 2>/dev/null
  fi
  [ -n "$root" ] && rm -rf --one-file-system "$root"
  rm -f "$log" "$tarball.part"
  rm -rf "$cache/bare.part"
}
trap clean_up EXIT
trap 'exit 130' INT TERM

began=$(date +%s)
if [ ! -s "$tarball" ]; then
  echo "== debootstrap --variant=minbase $suite from $mirror (kept in $tarball)"
  mkdir -p "$cache"
  rm -rf "$cache/bare.part"
  debootstrap --variant=minbase "$suite" "$cache/bare.part" "$mirror" >"$log" 2>&1 ||
    { grep -m1 -iE 'error|fail' "$log" >&2; tail -n 20 "$log" >&2; exit 1; }
  tar -C "$cache/bare.part" --numeric-owner -cf "$tarball.part" .
  mv "$tarball.part" "$tarball"
  rm -rf "$cache/bare.part"
fi

root=$(mktemp -d /var/tmp/varneth-fresh-root.XXXXXX)
tar -C "$root" --numeric-owner -xpf "$tarball"
cat /etc/resolv.conf >"$root/etc/resolv.conf"
# How this machine reaches the source (a snapshot needs no date checks, a proxy), and no
# service started by a package inside the root.
apt-config dump | grep -E '^Acquire::(Check-Valid-Until|Check-Date|https?::Proxy|Retries) ' \
  >"$root/etc/apt/apt.conf.d/99fresh-machine-check" || true
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
git clone -q --no-checkout "$here" "$root/root/varneth"
git -C "$root/root/varneth" checkout -q --detach "$(git -C "$here" rev-parse HEAD)"
echo "== a fresh $suite root for $(git -C "$here" log -1 --format='%h %s')"

unshare --mount --pid --fork --kill-child --propagation private \
  bash "$here/scripts/fresh-machine-check.sh" --inside "$root" "$start_line" "$test_line" >"$log" 2>&1 &
inside=$!
status=0
wait "$inside" || status=$?
inside=
if [ "$status" -ne 0 ]; then
  first=$(grep -m1 -E '(^|[^a-z])([Ee]rror|ERROR|FAILED|[Ff]ailed)' "$log" || tail -n 1 "$log")
  echo "fresh-machine check failed: $first" >&2
  echo "--- the end of its output:" >&2
  tail -n 40 "$log" >&2
else
  grep -E '^(== |100% tests passed|Varneth)' "$log"
  echo "fresh-machine check passed in $(($(date +%s) - began)) s"
fi
exit "$status"
