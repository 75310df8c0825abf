#!/bin/sh
# Installs the Debian packages the game needs to build and run (and, with --tests, to test
# and check its installation; with --deb, to build its Debian package), when any is missing. Without root and without sudo it prints
# the command to run as root and stops.
set -e
PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-mixer-dev libpulse-dev libx11-dev libxext-dev libcairo2-dev librsvg2-dev
libpango1.0-dev libpixman-1-dev libspeechd-dev libvorbis-dev nlohmann-json3-dev libcli11-dev fonts-motoya-l-maruberi
fluidsynth fluidr3mono-gm-soundfont vorbis-tools gettext xdg-utils zlib1g-dev libpng-dev fonts-noto-color-emoji"
TEST_PACKAGES="libgtest-dev groff-base jq desktop-file-utils appstream python3"
DEB_PACKAGES="dpkg-dev debhelper lintian"
[ "${1:-}" = "--tests" ] && PACKAGES="$PACKAGES $TEST_PACKAGES"
[ "${1:-}" = "--deb" ] && PACKAGES="$PACKAGES $DEB_PACKAGES"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  echo "Missing packages, and no sudo to install them. Run as root:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends$missing" >&2
  exit 1
fi
echo "Installing:$missing"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
