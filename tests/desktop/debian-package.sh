#!/bin/sh
# What the Debian package must say by hand, checked without building it (make deb does): every
# library the game opens itself (dlopen) is in the binary package's Depends or Recommends, as
# the package that ships it here; every package the build needs (scripts/setup-debian.sh) is
# in Build-Depends; and debian/changelog's version and date are the game's (CMake's version and
# the release date of the AppStream listing).
#   debian-package.sh SOURCE_DIR VERSION RELEASE_DATE
set -e
source=$1 version=$2 date=$3
control="$source/debian/control"
# One field of the control file, its continuation lines joined, comments and versions dropped.
field() {
  awk -v want="$1" '
    /^#/ { next }
    /^[A-Za-z-]+:/ { on = ($0 ~ "^" want ":"); sub(/^[A-Za-z-]+:/, "") }
    on && /^[ \t]/ || on { print }' "$control" | tr ',' '\n' | sed 's/(.*)//; s/\[.*\]//; s/[ \t]//g' | grep -v '^$'
}
depends=$(field Depends; field Recommends)
build_depends=$(field Build-Depends)
missing=""
for soname in $(grep -rhoE 'dlopen\("[^"]+"' "$source/src" | sed 's/dlopen("//; s/"//' | sort -u); do
  package=$(dpkg -S "*/$soname" 2>/dev/null | head -1 | cut -d: -f1)
  [ -n "$package" ] || { echo "no package here ships $soname"; exit 1; }
  printf '%s\n' "$depends" | grep -qx "$package" || missing="$missing $package($soname)"
done
[ -z "$missing" ] || { echo "Depends and Recommends lack what the game opens itself:$missing"; exit 1; }
# The build's packages; the compiler comes with build-essential, the rest is for playing.
for package in $(sed -n '/^PACKAGES="/,/"$/p' "$source/scripts/setup-debian.sh" | sed 's/^PACKAGES="//; s/"$//'); do
  case "$package" in g++|xdg-utils|fonts-noto-color-emoji) continue ;; esac
  printf '%s\n' "$build_depends" | grep -qx "$package" || missing="$missing $package"
done
[ -z "$missing" ] || { echo "Build-Depends lacks what the build needs:$missing"; exit 1; }
changelog=$(sed -n '1s/^kavela (\([^)]*\)).*/\1/p' "$source/debian/changelog")
[ "$changelog" = "$version" ] || { echo "debian/changelog is at $changelog, the game at $version"; exit 1; }
released=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$source/debian/changelog" | head -1)" +%F)
[ "$released" = "$date" ] || { echo "debian/changelog's release is of $released, the listing's of $date"; exit 1; }
echo ok
