#!/bin/sh
# The real binary end to end: three photos in the pictures folder, two made by `kavela render`
# with their looks and one without a look; the album shows them newest first, wears the second
# one's look in the dressing room, refuses the one without a look, and Ctrl+Z takes it off.
# Then, away from the dressing room (on the title, in the study room), a second tap on a photo
# goes to the dressing room the player's way and wears its look.
#   run-album.sh GAME SCRIPT ELSEWHERE_SCRIPT
set -e
game=$1 script=$2 elsewhere=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
mkdir photos
look() {  # a look under the save record's keys: hair, top, wallpaper
  printf '{"dataHf_01":"%s","dataHb_01":"%s","dataOt_01":"ot00","dataOn_01":"on00","dataT_01":"%s","dataB_01":"b01","dataSo_01":"so01","dataSh_01":"sh01","dataEb_01":"eb01","dataEs_01":"es01","dataMth_01":"mth01","dataEf1_01":"efA00","dataEf2_01":"efB00","dataSEb_01":"seb01","dataSEs_01":"ses01","dataSMth_01":"smth01","dataSEf1_01":"sefA00","dataSEf2_01":"sefB00","wall_01":"%s","dataTextl_01":"album","dataCV_01":true,"dataSkC_01":"yellow","dataEyC_01":"yellow","dataHrC_01":"yellow","dataCC_OtNo":"cc1","dataCC_OnNo":"cc1","dataCC_TNo":"cc2","dataCC_BNo":"cc1","dataCC_SoNo":"cc1","dataCC_ShNo":"cc1"}' "$@"
}
look h05f h05b t02 w02 > oldest.json
look h03f h03b t04 w04 > middle.json
"$game" render --look middle.json --out photos/middle.png
"$game" render --look oldest.json --out rendered.png
# The oldest photo carries no look: only its pixels (a PNG without the text chunk).
python3 - rendered.png photos/oldest.png <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
out, at = data[:8], 8
while at < len(data):
    size, kind = struct.unpack('>I4s', data[at:at + 8])
    if kind != b'iTXt':
        out += data[at:at + 12 + size]
    at += 12 + size
open(sys.argv[2], 'wb').write(out)
PY
"$game" render --look oldest.json --out photos/newest.png
touch -d '3 minutes ago' photos/oldest.png
touch -d '2 minutes ago' photos/middle.png
touch -d '1 minute ago' photos/newest.png
"$game" --headless --script "$script" --data-dir "$dir/data" --photos-dir "$dir/photos" --seed 7 --log "$dir/log.txt"
fail() { echo "$1"; exit 1; }
side() { jq -r "[.side | .. | objects | select(.name == \"$2\")][0] | $3" "$1"; }
[ "$(side album-home.json photo1 .label)" = look ] || fail "the newest photo is not first with its look"
[ "$(side album-home.json photo3 .label)" = noLook ] || fail "the photo without a look is not marked"
[ "$(side album-offered.json notice .visible)" = true ] || fail "a tap outside the dressing room offered nothing"
[ "$(jq -r .state.look.dataHf_01 album-offered.json)" = h01f ] || fail "a tap in the home room changed the look"
[ "$(jq -S .state.look album-worn.json)" = "$(jq -S . middle.json)" ] || fail "photo2's look was not worn"
[ "$(jq -S .state.look album-refused.json)" = "$(jq -S . middle.json)" ] || fail "the picture without a look was worn"
grep -q "holds no look" log.txt || fail "no log line for the refused picture"
[ "$(jq -S .state.look album-undone.json)" = "$(jq -S .state.look album-before.json)" ] || fail "Ctrl+Z did not take the look off"
[ "$(side album-before.json undoButton .dimmed)" = true ] || fail "undo was not dimmed on entering"
[ "$(side album-worn.json undoButton .text)" = "Undo (1)" ] || fail "undo did not count the worn look"
"$game" --headless --script "$elsewhere" --data-dir "$dir/data-elsewhere" --photos-dir "$dir/photos" --seed 7 \
  --log "$dir/log-elsewhere.txt"
shown() { jq -r "[.tree | .. | objects | select(.name == \"$2\")] | length" "$1"; }
[ "$(shown album-elsewhere-title-offered.json startPage)" = 1 ] || fail "the first tap on the title left it"
[ "$(side album-elsewhere-title-offered.json notice .visible)" = true ] || fail "a tap on the title offered nothing"
[ "$(shown album-elsewhere-title-worn.json atChange)" = 1 ] || fail "the second tap on the title did not reach the dressing room"
[ "$(jq -S .state.look album-elsewhere-title-worn.json)" = "$(jq -S . middle.json)" ] || fail "photo2's look was not worn from the title"
[ "$(shown album-elsewhere-study.json studyRoom)" = 1 ] || fail "the script did not reach the study room"
[ "$(shown album-elsewhere-study-worn.json atChange)" = 1 ] || fail "the second tap in the study room did not reach the dressing room"
[ "$(jq -S .state.look album-elsewhere-study-worn.json)" = "$(jq -S . oldest.json)" ] || fail "photo1's look was not worn from the study room"
echo "ok: the album wears photo2's look and Ctrl+Z takes it off; from the title and the study room it goes and wears"
