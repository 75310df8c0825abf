#!/bin/sh
# The built package (build/deb/kavela_*.deb) on a minimal Debian 12 where only its Depends
# get installed: a copy of a minbase system made with debootstrap (kept in BASE and made
# when missing) takes it with apt-get, the installed game shows its version and plays a
# headless script with a photo, then the package is purged and nothing of it may remain.
# Needs root and Debian's package mirror.
#   scripts/deb-install-check.sh [BASE]     (default /var/tmp/kavela-debian-base)
set -eu
checkout=$(cd "$(dirname "$0")/.." && pwd)
base=${1:-/var/tmp/kavela-debian-base}
mirror=${MIRROR:-http://deb.debian.org/debian}
deb=$(ls "$checkout"/build/deb/kavela_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "deb-install-check: make deb first" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "deb-install-check: run as root (debootstrap and chroot)" >&2; exit 1; }
if [ ! -x "$base/bin/sh" ]; then
  debootstrap --variant=minbase bookworm "$base" "$mirror" > "$base.log" 2>&1 || { tail -20 "$base.log"; exit 1; }
fi
root=$(mktemp -d /var/tmp/kavela-deb-check.XXXXXX)
unmount() { for m in dev/pts dev proc; do mountpoint -q "$root/$m" && umount -l "$root/$m"; done; return 0; }
trap 'unmount; rm -rf "$root"' EXIT INT TERM
cp -a "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
in_chroot() {
  env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games TERM=dumb LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive chroot "$root" sh -c "$1"
}
cp "$deb" "$root/tmp/kavela.deb"
cat > "$root/tmp/play.script" <<'SCRIPT'
# The title, the home room, the dressing room and a photo, from the installed files.
wait 60
tap startPage.startButton
wait 40
tap home.atHome.homeMenu.kigaeruButton
wait 60
tap home.atChange.menuBs.cameraButton
wait 30
shot /tmp/play/dressing-room.png
SCRIPT

echo "== files of the system before"
in_chroot 'find / -xdev \( -path /proc -o -path /tmp -o -path /var/cache/apt -o -path /var/lib/apt/lists \) -prune -o -print | sort > /tmp/before.txt'
echo "== apt-get install ./kavela.deb (the package's Depends only, no Recommends)"
in_chroot 'apt-get update -q > /dev/null && apt-get install -y -q --no-install-recommends /tmp/kavela.deb > /tmp/install.log 2>&1' ||
  { tail -30 "$root/tmp/install.log"; exit 1; }
in_chroot 'dpkg-query -W -f "\${Depends}\n" kavela'
echo "== kavela --version"
in_chroot 'kavela --version'
echo "== a headless script with a photo, from the installed files"
# The player's own files (the raster cache) go to a home of the run's own, not the package's.
in_chroot 'mkdir -p /tmp/play/home && cd /tmp/play && HOME=/tmp/play/home kavela --headless --script /tmp/play.script --data-dir /tmp/play/data --photos-dir /tmp/play/photos 2> /tmp/play/stderr.txt' ||
  { cat "$root/tmp/play/stderr.txt"; exit 1; }
[ ! -s "$root/tmp/play/stderr.txt" ] || { echo "the installed game printed:"; cat "$root/tmp/play/stderr.txt"; exit 1; }
[ -s "$root/tmp/play/dressing-room.png" ] || { echo "no shot"; exit 1; }
ls "$root"/tmp/play/photos/*.png > /dev/null || { echo "no photo"; exit 1; }
ls -l "$root/tmp/play/dressing-room.png" "$root"/tmp/play/photos/*.png
cp "$root/tmp/play/dressing-room.png" "$checkout/build/deb/installed-dressing-room.png"
in_chroot 'dpkg -L kavela | sort > /tmp/owned.txt'
echo "== apt-get purge kavela"
in_chroot 'apt-get purge -y -q kavela > /tmp/purge.log 2>&1' || { tail -20 "$root/tmp/purge.log"; exit 1; }
left=""
while IFS= read -r f; do
  [ "$f" = "/." ] && continue
  [ -e "$root$f" ] || continue
  [ -d "$root$f" ] && ! grep -qx "$f" "$root/tmp/before.txt" && ! in_chroot "dpkg -S '$f'" > /dev/null 2>&1 && left="$left $f" && continue
  [ -d "$root$f" ] || left="$left $f"
done < "$root/tmp/owned.txt"
strays=$(in_chroot 'find / -xdev \( -path /proc -o -path /tmp \) -prune -o -name "*kavela*" -print')
[ -z "$left" ] && [ -z "$strays" ] || { echo "left behind by the package:$left $strays"; exit 1; }
echo "== nothing of the package remains ($(wc -l < "$root/tmp/owned.txt") paths were installed)"
