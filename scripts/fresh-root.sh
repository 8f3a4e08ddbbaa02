# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the checks that run on a fresh machine: a minimal Debian 12 root (debootstrap
# --variant=minbase, from the Debian source this machine's apt uses), in a mount and process
# namespace of its own, with its own /proc and a private /dev (null, zero, full, random,
# urandom, tty, its own devpts and /dev/shm), never the machine's own /dev; every mount and
# process goes with the namespace, and the root is removed, on every path.
#
# The bare root is kept as a tarball in /var/cache/varneth-fresh-machine, so a second run skips
# the download. Needs root.
#
#   fresh_root_make NAME      a new root in $root (outside), NAME names the check in messages
#   fresh_root_run SCRIPT ARG...   runs `bash SCRIPT --inside ROOT ARG...` in the namespaces,
#                             its output in $log; fails as it fails
#   fresh_root_mount ROOT     (inside) mounts /proc and the private /dev
#   fresh_root_in ROOT LINE   (inside) runs a shell line in the root as root, with a clean
#                             environment
#   fresh_root_failure        prints the first error line of $log and its end
suite=bookworm
cache=/var/cache/varneth-fresh-machine
tarball=$cache/debian-$suite-minbase.tar

fresh_root_mount() {
  local root=$1 name major minor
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
}

fresh_root_in() {
  chroot "$1" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root TERM=dumb ${http_proxy:+http_proxy=$http_proxy} ${https_proxy:+https_proxy=$https_proxy} \
    /bin/bash -c "$2"
}

# The Debian source this machine's apt uses for $suite: the first deb822 stanza, or else the
# first one-line entry, that carries the suite.
fresh_root_deb822_source() {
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
fresh_root_one_line_source() {
  awk -v suite="$suite" '$1 == "deb" { i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                                       if ($(i + 1) == suite) { print $i; exit } }' "$@"
}
fresh_root_mirror() {
  local deb822 one_line mirror=
  shopt -s nullglob
  deb822=(/etc/apt/sources.list.d/*.sources)
  one_line=(/etc/apt/sources.list.d/*.list)
  [ -e /etc/apt/sources.list ] && one_line+=(/etc/apt/sources.list)
  [ ${#deb822[@]} -gt 0 ] && mirror=$(fresh_root_deb822_source "${deb822[@]}")
  [ -z "$mirror" ] && [ ${#one_line[@]} -gt 0 ] && mirror=$(fresh_root_one_line_source "${one_line[@]}")
  shopt -u nullglob
  echo "$mirror"
}

root=
log=
inside=
fresh_root_clean_up() {
  set +e
  # unshare hands the kill to the namespace's first process, whose end ends every process in
  # the namespace and so every mount.
  if [ -n "$inside" ]; then
    kill -TERM "$inside" 2>/dev/null
    wait "$inside" 2>/dev/null
  fi
  [ -n "$root" ] && rm -rf --one-file-system "$root"
  [ -n "$log" ] && rm -f "$log"
  rm -f "$tarball.part"
  rm -rf "$cache/bare.part"
}

fresh_root_make() {
  local name=$1 mirror
  [ "$(id -u)" -eq 0 ] || { echo "$name: must run as root (debootstrap, chroot, mounts)" >&2; exit 1; }
  bash "$(dirname "${BASH_SOURCE[0]}")/setup.sh" fresh
  mirror=$(fresh_root_mirror)
  [ -n "$mirror" ] || { echo "$name: this machine's apt has no source for $suite" >&2; exit 1; }
  log=$(mktemp /var/tmp/varneth-fresh-machine.XXXXXX.log)
  trap fresh_root_clean_up EXIT
  trap 'exit 130' INT TERM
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
}

fresh_root_run() {
  local script=$1 status=0
  shift
  unshare --mount --pid --fork --kill-child --propagation private \
    bash "$script" --inside "$root" "$@" >"$log" 2>&1 &
  inside=$!
  wait "$inside" || status=$?
  inside=
  return "$status"
}

fresh_root_failure() {
  local first
  first=$(grep -m1 -E '(^|[^a-z])([Ee]rror|ERROR|FAILED|[Ff]ailed|FAIL)' "$log" || tail -n 1 "$log")
  echo "$1 failed: $first" >&2
  echo "--- the end of its output:" >&2
  tail -n 40 "$log" >&2
}
