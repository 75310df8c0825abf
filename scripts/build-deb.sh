#!/bin/sh
# Builds the Debian package offline from the files git knows (as they are in the work tree)
# in build/deb/, with dpkg-buildpackage -us -uc -b, then runs lintian on it. The package and
# lintian's report (build/deb/lintian.txt) are left in build/deb/; fails on a lintian error.
#   scripts/build-deb.sh
set -eu
checkout=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-parsechangelog -l "$checkout/debian/changelog" -S Version)
out="$checkout/build/deb"
tree="$out/kavela-$version"
rm -rf "$out"
mkdir -p "$tree"
(cd "$checkout" && git ls-files -z --cached --others --exclude-standard |
  xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
  tar --null -T - -cf -) | tar -xf - -C "$tree"
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
(cd "$tree" && dpkg-buildpackage -us -uc -b) > "$out/build.log" 2>&1 ||
  { tail -40 "$out/build.log"; echo "make deb: the package did not build (build/deb/build.log)" >&2; exit 1; }
changes=$(ls "$out"/kavela_"$version"_*.changes)
lintian --info --display-info --pedantic "$changes" > "$out/lintian.txt" 2>&1 || true
cat "$out/lintian.txt"
ls "$out"/*.deb
! grep -q '^E: ' "$out/lintian.txt" || { echo "make deb: lintian reports errors" >&2; exit 1; }
