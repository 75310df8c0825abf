#!/bin/sh
# Plays the photo script headless and checks the pictures folder: two whole-screen pictures
# (640 x 960) and one face picture (220 x 220), each carrying the look it shows, the library's
# answer to each in the log, and no temporary file of an old photo cut short.
#   run-photos.sh GAME SCRIPT
set -e
game=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
# Temporary files of photos cut short: the start removes the old one, keeps the one that may be
# another game's, writing at this moment.
mkdir -p "$dir/photos"
touch -d '2 hours ago' "$dir/photos/.kavela-photo-AbC123"
touch "$dir/photos/.kavela-photo-XyZ789"
"$game" --headless --script "$script" --data-dir "$dir/data" --photos-dir "$dir/photos" --seed 7 --log "$dir/log.txt"
sizes=$(for f in "$dir"/photos/*.png; do od -An -tu1 -j16 -N8 "$f" | tr -s ' '; done | sort | tr '\n' '|')
want=" 0 0 0 220 0 0 0 220| 0 0 2 128 0 0 3 192| 0 0 2 128 0 0 3 192|"
[ "$sizes" = "$want" ] || { echo "pictures of the wrong sizes: $sizes"; exit 1; }
for f in "$dir"/photos/*.png; do
  grep -aq "Kavela look" "$f" || { echo "$f carries no look"; exit 1; }
  grep -aq "ピクニック" "$f" || { echo "$f does not carry the comment"; exit 1; }
done
[ ! -e "$dir/photos/.kavela-photo-AbC123" ] || { echo "the temporary file of a photo cut short is left"; exit 1; }
[ -e "$dir/photos/.kavela-photo-XyZ789" ] || { echo "a temporary file a minute old at most was removed"; exit 1; }
answers=$(grep -c "撮ったよ〜" "$dir/log.txt" || true)
[ "$answers" -eq 3 ] || { echo "$answers answers of the photo library in the log, not 3"; exit 1; }
echo "ok: $(ls "$dir/photos" | wc -l) pictures"
