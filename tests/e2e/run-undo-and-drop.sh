#!/bin/sh
# The real binary end to end: two looks rendered into photos by `kavela render`, a run started
# in the first by --look-from, the keys and a drop of the second played by a script, and what
# the next run finds saved.
#   run-undo-and-drop.sh GAME SCRIPT
set -e
game=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
look() {  # a look under the save record's keys: hair, top, wallpaper, hair colour
  printf '{"dataHf_01":"%s","dataHb_01":"%s","dataOt_01":"ot00","dataOn_01":"on00","dataT_01":"%s","dataB_01":"b01","dataSo_01":"so01","dataSh_01":"sh01","dataEb_01":"eb01","dataEs_01":"es01","dataMth_01":"mth01","dataEf1_01":"efA00","dataEf2_01":"efB00","dataSEb_01":"seb01","dataSEs_01":"ses01","dataSMth_01":"smth01","dataSEf1_01":"sefA00","dataSEf2_01":"sefB00","wall_01":"%s","dataTextl_01":"%s","dataCV_01":true,"dataSkC_01":"yellow","dataEyC_01":"yellow","dataHrC_01":"%s","dataCC_OtNo":"cc1","dataCC_OnNo":"cc1","dataCC_TNo":"cc2","dataCC_BNo":"cc1","dataCC_SoNo":"cc1","dataCC_ShNo":"cc1"}' "$@"
}
look h03f h03b t04 w04 "from a photo" white > first.json
look h01f h01b t07 w08 "dropped" black > second.json
"$game" render --look first.json --out photo.png
"$game" render --look second.json --out drop.png --face
if "$game" render --look missing.json --out x.png 2> err.txt; then echo "a missing look rendered"; exit 1; fi
[ "$(wc -l < err.txt)" -eq 1 ] || { echo "not one line: $(cat err.txt)"; exit 1; }
"$game" --headless --look-from photo.png --script "$script" --data-dir "$dir/data" --photos-dir "$dir/photos" --seed 7 --log "$dir/log.txt"
same() { [ "$(jq -S "$2" "$1")" = "$(jq -S "$4" "$3")" ] || { echo "$5"; exit 1; }; }
same undo-start.json .state.look first.json . "the run did not start in the photo's look"
same undo-undone.json .state.look undo-start.json .state.look "Ctrl+Z did not take the wallpaper back"
same undo-redone.json .state.look undo-stepped.json .state.look "Ctrl+Shift+Z did not step it again"
same undo-dropped.json .state.look second.json . "the dropped photo's look was not worn"
same undo-undropped.json .state.look undo-redone.json .state.look "Ctrl+Z did not take the dropped look back"
[ "$(jq -r .state.look.wall_01 undo-stepped.json)" != w04 ] || { echo "the wallpaper did not step"; exit 1; }
# The next run, without --look-from, finds the dropped look saved by the back button.
printf 'wait 60\ntap startPage.startButton\nwait 40\ndump undo-saved.json\n' > saved.script
"$game" --headless --script saved.script --data-dir "$dir/data" --photos-dir "$dir/photos" --seed 7
same undo-saved.json .state.look second.json . "the back button did not save the look"
# A picture without a look changes nothing at the start.
printf 'wait 60\ntap startPage.startButton\nwait 40\ndump undo-plain.json\n' > plain.script
"$game" --headless --look-from err.txt --script plain.script --data-dir "$dir/data" --seed 7 2> refused.txt
grep -q "look-from refused" refused.txt || { echo "no refusal line: $(cat refused.txt)"; exit 1; }
same undo-plain.json .state.look second.json . "a refused --look-from changed the look"
echo "ok: photo look, undo, redo, drop and save"
