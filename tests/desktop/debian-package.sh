#!/bin/sh
# What the Debian package must say by hand, checked without building it (make deb does): every
# library the game opens itself (dlopen) is in the binary package's Depends, as the package
# that ships it here; every package the build needs (scripts/setup-debian.sh) is in
# Build-Depends; and debian/changelog's version is the game's.
#   debian-package.sh SOURCE_DIR VERSION
set -e
source=$1 version=$2
control="$source/debian/control"
# One field of the control file, its continuation lines joined, comments and versions dropped.
field() {
  awk -v want="$1" '
    /^#/ { next }
    /^[A-Za-z-]+:/ { on = ($0 ~ "^" want ":"); sub(/^[A-Za-z-]+:/, "") }
    on && /^[ \t]/ || on { print }' "$control" | tr ',' '\n' | sed 's/(.*)//; s/\[.*\]//; s/[ \t]//g' | grep -v '^$'
}
depends=$(field Depends)
build_depends=$(field Build-Depends)
missing=""
for soname in $(grep -rhoE 'dlopen\("[^"]+"' "$source/src" | sed 's/dlopen("//; s/"//' | sort -u); do
  package=$(dpkg -S "*/$soname" 2>/dev/null | head -1 | cut -d: -f1)
  [ -n "$package" ] || { echo "no package here ships $soname"; exit 1; }
  printf '%s\n' "$depends" | grep -qx "$package" || missing="$missing $package($soname)"
done
[ -z "$missing" ] || { echo "Depends lacks what the game opens itself:$missing"; exit 1; }
# The build's packages; the compiler comes with build-essential, the rest is for playing.
for package in $(sed -n '/^PACKAGES="/,/"$/p' "$source/scripts/setup-debian.sh" | sed 's/^PACKAGES="//; s/"$//'); do
  case "$package" in g++|xdg-utils|fonts-noto-color-emoji) continue ;; esac
  printf '%s\n' "$build_depends" | grep -qx "$package" || missing="$missing $package"
done
[ -z "$missing" ] || { echo "Build-Depends lacks what the build needs:$missing"; exit 1; }
changelog=$(sed -n '1s/^kavela (\([^)]*\)).*/\1/p' "$source/debian/changelog")
[ "$changelog" = "$version" ] || { echo "debian/changelog is at $changelog, the game at $version"; exit 1; }
echo ok
