#!/bin/sh
# The look kept on close, through the real game and its files: a script dresses the heroine
# and closes the window (`close`, as Alt+F4); SIGTERM and SIGINT keep the look the same way;
# the record is never written by any of them. The next start shows the draft, Ctrl+Z the
# saved look, the back button saves the draft's look and ends the draft. A damaged draft is
# set aside and the game plays on; a kill -9 while the draft is written leaves the record as
# it was and the draft whole (the old one or the new one).
#   draft.sh GAME
set -e
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
data="$dir/data"
fail() { echo "$1"; exit 1; }
label() { # the label a layer shows in a dump: label DUMP NAME
  python3 -c 'import json,sys
def walk(n):
    if n.get("name") == sys.argv[2]: print(n.get("label", "")); sys.exit(0)
    for c in n["children"]: walk(c)
walk(json.load(open(sys.argv[1]))["tree"])' "$1" "$2"
}
cat > "$dir/dress.script" <<'S'
wait 30
tap startPage.startButton
wait 40
tap home.atHome.homeMenu.kigaeruButton
wait 40
tap home.atChange.menuBs.hairButton
wait 6
tap home.atChange._mHair.mh04
wait 1
tap home.atChange._closeHair
wait 6
S
{ cat "$dir/dress.script"; echo close; echo "wait 30"; echo "tap startPage.startButton"; } > "$dir/close.script"
cat > "$dir/again.script" <<S
wait 30
tap startPage.startButton
wait 40
tap home.atHome.homeMenu.kigaeruButton
wait 40
dump $dir/draft-on.json
key Ctrl+Z
wait 1
dump $dir/undone.json
key Ctrl+Shift+Z
wait 1
tap home.atChange.menuBs.back1Button
wait 40
S

# A first start writes the record's defaults; the close keeps the look as a draft beside it.
"$game" --headless --ticks 5 --data-dir "$data"
record=$(cat "$data/kavelaData.json")
"$game" --headless --script "$dir/close.script" --data-dir "$data"
[ "$(cat "$data/kavelaData.json")" = "$record" ] || fail "close: the record changed"
grep -q '"dataHf_01": *"h04f"' "$data/kavelaDraft.json" || fail "close: no draft of the look"

"$game" --headless --script "$dir/again.script" --data-dir "$data"
[ "$(label "$dir/draft-on.json" hairF)" = "h04f" ] || fail "the next visit does not show the draft"
[ "$(label "$dir/undone.json" hairF)" = "h01f" ] || fail "Ctrl+Z does not give back the saved look"
grep -q '"dataHf_01": *"h04f"' "$data/kavelaData.json" || fail "the back button did not save the draft's look"
! grep -q dataHf_01 "$data/kavelaDraft.json" || fail "the back button did not end the draft"
record=$(cat "$data/kavelaData.json")

# SIGTERM and SIGINT while the dressing room shows an unsaved look keep it too.
sed 's/mh04/mh06/' "$dir/dress.script" > "$dir/dress6.script"
{ echo "dump $dir/dressed.json"; echo "wait 100000"; } >> "$dir/dress6.script"
for signal in TERM INT; do
  rm -f "$data/kavelaDraft.json" "$dir/dressed.json"
  "$game" --headless --script "$dir/dress6.script" --data-dir "$data" &
  pid=$!
  for i in $(seq 1 600); do [ -s "$dir/dressed.json" ] && break; sleep 0.1; done
  kill -$signal $pid
  status=0
  wait $pid || status=$?
  [ "$status" -eq 0 ] || fail "SIG$signal: exit $status"
  [ "$(cat "$data/kavelaData.json")" = "$record" ] || fail "SIG$signal: the record changed"
  grep -q '"dataHf_01": *"h06f"' "$data/kavelaDraft.json" || fail "SIG$signal: no draft of the look"
done

# A damaged draft is set aside, the game plays on and the visit shows the saved look.
printf '{"loadFlag": "1", "dataHf_01": ' > "$data/kavelaDraft.json"
"$game" --headless --script "$dir/again.script" --data-dir "$data" --log "$dir/log-bad.txt"
[ "$(label "$dir/draft-on.json" hairF)" = "h04f" ] || fail "a damaged draft: the saved look is not shown"
ls "$data"/kavelaDraft.json.bad-* > /dev/null 2>&1 || fail "a damaged draft is not set aside"
[ "$(cat "$data/kavelaData.json")" = "$record" ] || fail "a damaged draft: the record changed"

# kill -9 at any moment of a close: the record as it was, the draft whole.
rm -f "$data/kavelaDraft.json"
echo "wait 100000" >> "$dir/close.script"
i=0
while [ $i -lt 8 ]; do
  "$game" --headless --script "$dir/close.script" --data-dir "$data" &
  pid=$!
  sleep "$(awk -v i=$i 'BEGIN { srand(i); printf "%.2f", 1.5 + rand() * 2 }')"
  kill -9 $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  [ "$(cat "$data/kavelaData.json")" = "$record" ] || fail "kill -9: the record changed"
  if [ -e "$data/kavelaDraft.json" ]; then
    python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$data/kavelaDraft.json" || fail "kill -9: a broken draft"
  fi
  i=$((i + 1))
done
echo ok
