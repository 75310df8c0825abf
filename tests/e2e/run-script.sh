#!/bin/sh
# Runs the game headless with a script in a fresh folder, checks that every shot it names was
# written as a 640 x 960 PNG and, given expectations, that its dumps show what they say.
#   run-script.sh GAME SCRIPT [EXPECTATIONS]
set -e
game=$1 script=$2 expect=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
"$game" --headless --script "$script" --data-dir "$dir/data" --photos-dir "$dir/photos" --seed 7 --log "$dir/log.txt"
for shot in $(awk '$1 == "shot" {print $2}' "$script"); do
  [ -f "$shot" ] || { echo "no shot $shot"; exit 1; }
  size=$(od -An -tu1 -j16 -N8 "$shot" | tr -s ' ')
  [ "$size" = " 0 0 2 128 0 0 3 192" ] || { echo "$shot is not 640 x 960: $size"; exit 1; }
done
checked=0
if [ -n "$expect" ]; then
  "$here/check-dumps.sh" "$expect" "$dir"
  checked=$(grep -cv '^\s*\(#\|$\)' "$expect")
fi
echo "ok: $checked expectations met, $(grep -c . log.txt) debug lines"
