#!/bin/sh
# The real binary end to end: randomise pressed fifty times with the tops and the hair locked.
# Tops and hair never change, every other category changes at least once, every look shown
# obeys the layering of tops and one-pieces and the hair band rule (on the dumped tree), and
# fifty Ctrl+Z give back the first look exactly. The locks are kept for the next run.
#   run-randomise.sh GAME
set -e
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
{
  printf 'wait 60\ntap startPage.startButton\nwait 40\ntap home.atHome.homeMenu.kigaeruButton\nwait 60\n'
  printf 'tap side.lockTops\ntap side.lockHair\nwait 1\ndump r00.json\n'
  i=1
  while [ $i -le 50 ]; do printf 'tap side.randomButton\nwait 1\ndump r%02d.json\n' $i; i=$((i + 1)); done
  i=1
  while [ $i -le 50 ]; do printf 'key Ctrl+Z\nwait 1\n'; i=$((i + 1)); done
  printf 'dump undone.json\n'
} > randomise.script
"$game" --headless --script randomise.script --data-dir "$dir/data" --photos-dir "$dir/photos" --seed 11
python3 - <<'PY'
import json, sys

def find(node, name):
    if node["name"] == name:
        return node
    for child in node["children"]:
        found = find(child, name)
        if found:
            return found

def fail(why):
    print(why)
    sys.exit(1)

looks = [json.load(open("r%02d.json" % i)) for i in range(51)]
first = looks[0]["state"]["look"]
kept = ["dataT_01", "dataCC_TNo", "dataHf_01", "dataHb_01"]
others = {"outer": ["dataOt_01", "dataCC_OtNo"], "onepeace": ["dataOn_01", "dataCC_OnNo"],
          "bottoms": ["dataB_01", "dataCC_BNo"], "socks": ["dataSo_01", "dataCC_SoNo"],
          "shoes": ["dataSh_01", "dataCC_ShNo"], "face": ["dataEb_01", "dataEs_01", "dataMth_01", "dataEf1_01", "dataEf2_01"],
          "colours": ["dataSkC_01", "dataEyC_01", "dataHrC_01"], "wall": ["wall_01"]}
changed = set()
for i, dump in enumerate(looks[1:], 1):
    look, before = dump["state"]["look"], looks[i - 1]["state"]["look"]
    if look == before:
        fail("press %d changed nothing" % i)
    for key in kept:
        if look[key] != first[key]:
            fail("press %d changed the locked %s" % (i, key))
    for name, keys in others.items():
        if any(look[k] != first[k] for k in keys):
            changed.add(name)
    screen = find(dump["tree"], "atChange")
    shown = lambda name: find(screen, name)["visible"]
    top, onepiece, hair = look["dataT_01"], look["dataOn_01"], look["dataHrC_01"]
    underwear = top == "t00" and onepiece in ("on00", "on04", "on05")
    if shown("underwear") != underwear:
        fail("press %d: the underwear shows %s with %s and %s" % (i, shown("underwear"), top, onepiece))
    if shown("panty") != (onepiece != "on08"):
        fail("press %d: the panty shows %s with %s" % (i, shown("panty"), onepiece))
    band = hair in ("black", "white") and look["dataHf_01"] == "h01f"
    if shown("hairBand") != band:
        fail("press %d: the hair band shows %s with %s hair %s" % (i, shown("hairBand"), hair, look["dataHf_01"]))
    eyes = {"black": "eyesB", "yellow": "eyes", "white": "eyesW"}[look["dataEyC_01"]]
    if [n for n in ("eyes", "eyesB", "eyesW") if shown(n)] != [eyes]:
        fail("press %d: the eye layers do not show %s" % (i, eyes))
    side = dump["side"]
    if find(side, "undoButton")["text"] != "Undo (%d)" % i:
        fail("press %d: undo says %s" % (i, find(side, "undoButton")["text"]))
missing = set(others) - changed
if missing:
    fail("never changed in fifty presses: " + ", ".join(sorted(missing)))
if json.load(open("undone.json"))["state"]["look"] != first:
    fail("fifty undos did not give back the first look")
if find(looks[0]["side"], "lockTops")["label"] != "locked" or find(looks[0]["side"], "lockOuter")["label"] != "unlocked":
    fail("the locks' labels are wrong")
print("ok: fifty random looks with tops and hair locked, and fifty undos back")
PY
grep -q '"tops"' data/settings.json || { echo "the locks were not kept"; exit 1; }
