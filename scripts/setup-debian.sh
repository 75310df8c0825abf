#!/bin/sh
# Installs the Debian packages the game needs to build, run and test, when any is missing.
set -e
PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-mixer-dev libcairo2-dev librsvg2-dev
libpango1.0-dev libpixman-1-dev libvorbis-dev nlohmann-json3-dev libgtest-dev fonts-motoya-l-maruberi
fluidsynth fluidr3mono-gm-soundfont vorbis-tools xdg-utils zlib1g-dev fonts-noto-color-emoji"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
