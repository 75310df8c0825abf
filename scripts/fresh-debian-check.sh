#!/bin/sh
# The README's two commands on a fresh minimal Debian 12: makes the system in a folder with
# debootstrap (minbase, plus make and nothing else), copies this checkout in (the files git
# knows, as they are in the work tree, without build/) and runs `make play` (headless, 90
# ticks) and `make test` inside it with chroot, /proc and /dev mounted and a clean
# environment. Prints how long each step took; exits non-zero when either command fails.
# Needs root and Debian's package mirror.
#   scripts/fresh-debian-check.sh [FOLDER]     (default /tmp/kavela-fresh; emptied first)
# The commands' output is kept in FOLDER.logs/. MIRROR names another Debian mirror; KEEP=1
# leaves the folder for a look afterwards.
set -eu
root=${1:-/tmp/kavela-fresh}
mirror=${MIRROR:-http://deb.debian.org/debian}
checkout=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "fresh-debian-check: run as root (debootstrap and chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "fresh-debian-check: apt-get install debootstrap" >&2; exit 1; }

unmount() {
  for m in dev/pts dev proc; do mountpoint -q "$root/$m" && umount -l "$root/$m"; done
  return 0
}
finish() {
  unmount
  mkdir -p "$root.logs"
  cp "$root"/src/*.log "$root.logs/" 2>/dev/null || true
  [ "${KEEP:-0}" = 1 ] || rm -rf "$root"
}
trap finish EXIT INT TERM

step() { # step NAME COMMAND...: runs a command, prints its time, remembers a failure
  name=$1; shift
  start=$(date +%s)
  if "$@"; then result=ok; else result=FAILED; failed=1; fi
  echo "== $name: $result in $(( $(date +%s) - start )) s"
}

in_chroot() {
  env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    TERM=dumb LANG=C.UTF-8 chroot "$root" sh -c "$1"
}

system() {
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -20 "$root.debootstrap.log"; return 1; }
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mount -t proc proc "$root/proc"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  in_chroot "apt-get update -q >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -q make >/dev/null"
}

copy_checkout() {
  mkdir -p "$root/src/kavela"
  (cd "$checkout" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
    tar --null -T - -cf -) | tar -xf - -C "$root/src/kavela"
}

failed=0
rm -rf "$root"
mkdir -p "$root"
step "minimal Debian 12 with make" system
[ $failed -eq 0 ] || exit 1
step "copy of the checkout" copy_checkout
step "make play ARGS=\"--headless --ticks 90\"" \
  in_chroot 'cd /src/kavela && make play ARGS="--headless --ticks 90" >/src/play.log 2>&1 || { tail -30 /src/play.log; exit 1; }'
step "make test" \
  in_chroot 'cd /src/kavela && make test >/src/test.log 2>&1; status=$?; grep -E "tests passed|tests failed|\*\*\*Failed|\(Failed\)|\(Timeout\)" /src/test.log | tail -20; exit $status'
exit $failed
