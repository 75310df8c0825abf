#!/bin/sh
# Plays scripts/self-voicing.script headless and checks its log: self-voicing turned on, a
# "speak:" line for the dressing room, for each tool-bar button and card the ring reached, the
# tops menu's contents, and the top worn by Enter.
#   run-self-voicing.sh GAME SCRIPT
set -e
game=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
LANGUAGE=en "$game" --headless --script "$script" --data-dir "$dir/data" --seed 7 --log "$dir/log.txt"
fail=0
# Lines as patterns (grep's basic expressions): a colour's name is the art's to choose.
for line in "Self-voicing on" "Dressing room" "Sound on" "Hair" "Camera" "Outer" "Close-up" "Dress" "Wall" \
            "Tops" "Tops: 11 items, Wearing the T-shirt, Colour [a-z ]*" "Colour: [a-z ]*, 1 of 5" \
            "Tops, None, 1 of 11" "Tops, T-shirt, 2 of 11" "Tops, blouse, 3 of 11" "Wearing the blouse" "Self-voicing off"; do
  grep -qx "speak: $line" log.txt || { echo "not said: $line"; fail=1; }
done
[ $fail = 0 ] || { grep "^speak:" log.txt; exit 1; }
echo "ok: $(grep -c '^speak:' log.txt) lines said"
