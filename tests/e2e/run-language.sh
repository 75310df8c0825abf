#!/bin/sh
# The language setting switches the art's words at once: the home room switched live from
# English to Japanese shows the pixels of a start in Japanese, the screen stays where it was
# (the same tree), and the panel's own words follow.
#   run-language.sh GAME SCRIPT FRESH_SCRIPT
set -e
game=$1 script=$2 fresh=$3
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
fail() { echo "$1"; exit 1; }
LANGUAGE=en "$game" --headless --script "$script" --data-dir "$dir/data" --seed 7 --log "$dir/log.txt"
[ "$(jq -r .language data/settings.json)" = ja ] || fail "the setting was not kept as ja"
LANGUAGE=en "$game" --headless --script "$fresh" --data-dir "$dir/data" --seed 7 --log "$dir/fresh.log"
side() { jq -r "[.side | .. | objects | select(.name == \"$2\")][0] | $3" "$1"; }
[ "$(side language-before.json language .text)" = "Language: System" ] || fail "the panel did not start in English"
[ "$(side language-after.json language .text)" = "ことば: 日本語" ] || fail "the panel's words did not follow"
names() { jq -c '[.tree | .. | objects | .name]' "$1"; }
[ "$(names language-before.json)" = "$(names language-after.json)" ] || fail "the screen did not stay as it was"
# The dressing room's sign over the wardrobe: "Dress up", then its Japanese words.
if python3 "$here/same-pixels.py" language-before.png language-after.png 200 180 220 80 >/dev/null 2>&1; then
  fail "the art's words did not change"
fi
python3 "$here/same-pixels.py" language-after.png language-fresh.png 0 0 640 960 ||
  fail "the room switched live differs from a start in Japanese"
echo "ok: the art's words switched at once"
