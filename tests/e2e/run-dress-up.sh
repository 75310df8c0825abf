#!/bin/sh
# Plays a visit to the dressing room that leaves by the back button, starts the game again on
# the same data folder and enters again: the doll must be the same, colour variants included.
#   run-dress-up.sh GAME VISIT_SCRIPT AGAIN_SCRIPT
set -e
game=$1 visit=$2 again=$3
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
play() { "$game" --headless --script "$1" --data-dir "$dir/data" --photos-dir "$dir/photos" --seed 7 --log "$dir/log.txt"; }
play "$visit"
play "$again"
# What the doll shows: each layer's frame, visibility and colour transform; and the look.
doll='[.tree | .. | objects | select(.name == "atChange") | .children[]
       | select(.name as $n | ["wallPaper","hairB","body","panty","underwear","socks","shoes","bottoms",
                 "onepeace","tops","outer","eyebrrows","eyes","eyesB","eyesW","mouth","effect1","effect2",
                 "hairF","hairBand"] | index($n))
       | {name, label: .label, visible, colorTransform}]'
jq -S "$doll" dress-up-visit.json > visit.doll
jq -S "$doll" dress-up-again.json > again.doll
[ "$(jq length visit.doll)" -eq 20 ] || { echo "the dump does not show the doll's 20 layers"; exit 1; }
diff visit.doll again.doll || { echo "the doll differs after the restart"; exit 1; }
jq -S .state.look dress-up-visit.json > visit.look
jq -S .state.look dress-up-again.json > again.look
diff visit.look again.look || { echo "the look differs after the restart"; exit 1; }
[ "$(jq -r '.state.look.wall_01' dress-up-visit.json)" != "w00" ] || { echo "the visit changed nothing"; exit 1; }
# What the screen shows is the look it saved: the doll's face square and her body, in the shot
# before leaving and in the one after the restart, are the pixels the render command draws of
# that look (the tool bar, the sound button and the comment box stand outside these areas).
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3) || { echo "python3 is missing"; exit 1; }
"$game" render --look visit.look --out rendered.png
for shot in dress-up-08-dressed.png dress-up-10-again.png; do
  "$python" "$here/same-pixels.py" "$shot" rendered.png 90 35 205 220 0 250 320 650 ||
    { echo "$shot does not show the saved look"; exit 1; }
done
echo "ok: the doll came back ($(grep -c . log.txt) debug lines)"
