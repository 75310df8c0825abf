#!/bin/sh
# The contrast of every word the art draws on every screen against what is behind it: the
# screens are shot twice, headless with the same seed, once with the art as it is and once
# with the words' letters left out (their outlines kept); where the shots differ lie the
# letters, and each pixel of a letter is measured against the pixel behind it (WCAG's ratio).
# It fails when a word stands under 4.5:1 (exit 1), and skips without python3 (exit 77).
#   tools/contrast/measure.sh GAME [LANGUAGE]     (LANGUAGE: ja, the default, or en)
set -e
command -v python3 >/dev/null || { echo "python3 is missing: skipped"; exit 77; }
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") language=${2:-ja}
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/art" "$work/with" "$work/without"
python3 "$here/no_letters.py" "$src/assets/art" "$work/art"
for run in with without; do
  art="$src/assets/art"
  [ $run = without ] && art="$work/art"
  (cd "$work/$run" && ASAN_OPTIONS=detect_leaks=0 LANGUAGE=$language KAVELA_ART_DIR=$art XDG_CACHE_HOME="$work/cache-$run" \
    "$game" --headless --script "$here/screens.script" --data-dir "$work/data-$run" --seed 7 >/dev/null 2>&1)
done
python3 "$here/contrast.py" "$work/with" "$work/without"
