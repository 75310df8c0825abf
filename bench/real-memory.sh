#!/bin/sh
# Memory of the real game as a player runs it: the release binary in a real window with its
# sound device, walked through every screen and every wardrobe menu by a script. Each screen
# is left at rest for three seconds, then its proportional set size (PSS) is read; the walk's
# peak is the largest PSS read every 50 ms through it. Runs from a warm raster cache and from
# an empty one, at window heights 960 and 1920. Needs a display 1920 px tall and a sound
# device (run-all.sh gives it an Xvfb screen and bench/with-sound.sh):
#   xvfb-run -a -s "-screen 0 2560x2100x24" bench/with-sound.sh bench/real-memory.sh build/release
BUILD=${1:-build/release}
HEIGHTS=${HEIGHTS:-960 1920}
CACHES=${CACHES:-warm empty}
GAME="$BUILD/src/app/kavela"
work=$(mktemp -d /tmp/kavela-memory.XXXXXX)
trap 'rm -rf "$work"' EXIT

# The walk: "tap PATH" lines, then a rest and a dump that names the screen shown.
cat > "$work/walk.txt" <<'WALK'
title|
home|tap startPage.startButton
home, right view|tap home.atHome.rightButton
study room|tap home.atHome.homeMenu.onedariButton
study room, lamp on|tap home.studyRoom.light
home, right view again|tap home.studyRoom.closeStudy
home, left view|tap home.atHome.leftButton;wait 10;tap home.atHome.leftButton
guide page 1|tap home.atHome.homeMenu.dekakeruButton
guide page 2|tap home.howToPlay.nextButton1
guide page 3|tap home.howToPlay.nextButton2
home after the guide|tap home.howToPlay.closeHTP;wait 10;tap home.atHome.rightButton
dressing room|tap home.atHome.homeMenu.kigaeruButton
hair menu|tap home.atChange.menuBs.hairButton
tops menu|tap home.atChange._closeHair;wait 15;tap home.atChange.menuBs.topsButton
bottoms menu|tap home.atChange._closeTops;wait 15;tap home.atChange.menuBs.bottomsButton
one-piece menu|tap home.atChange._closeBottoms;wait 15;tap home.atChange.menuBs.onepeaceButton
outerwear menu|tap home.atChange._closeOnepeace;wait 15;tap home.atChange.menuBs.outerButton
socks menu|tap home.atChange._closeOuter;wait 15;tap home.atChange.menuBs.socksButton
shoes menu|tap home.atChange._closeSocks;wait 15;tap home.atChange.menuBs.shoesButton
face editor|tap home.atChange._closeShoes;wait 15;tap home.atChange.menuBs.faceButton
colour editor|tap home.atChange._closeFaceEditer;wait 15;tap home.atChange.menuBs.colorButton
dressing room again|tap home.atChange._closeColorEditer
home after the dressing room|tap home.atChange.menuBs.back1Button
WALK
n=0
: > "$work/walk.script"
while IFS='|' read -r name taps; do
  n=$((n + 1))
  [ -n "$taps" ] && echo "$taps" | tr ';' '\n' >> "$work/walk.script"
  printf 'wait 90\ndump %s/at/%02d.json\n' "$work" "$n" >> "$work/walk.script"
  echo "$name" > "$work/name-$(printf %02d $n)"
done < "$work/walk.txt"
echo "wait 30" >> "$work/walk.script"

pss() { awk '/^Pss:/ {print $2}' "/proc/$1/smaps_rollup" 2>/dev/null; }

# One walk: prints "NN PSS-kB" for each screen at rest, then "peak PSS-kB".
walk() {  # height, cache folder
  rm -rf "$work/at" "$work/data"; mkdir -p "$work/at"
  XDG_CACHE_HOME="$2" "$GAME" --window-height "$1" --data-dir "$work/data" --script "$work/walk.script" >/dev/null 2>&1 &
  pid=$!
  peak=0; seen=0; still=
  while kill -0 $pid 2>/dev/null; do
    p=$(pss $pid); [ -n "$p" ] && [ "$p" -gt "$peak" ] && peak=$p
    next=$(printf %02d $((seen + 1)))
    if [ -e "$work/at/$next.json" ]; then
      # At rest: the reading before the screen's dump was seen (the one just taken may
      # already belong to the script's next tap, which follows the dump by a tick).
      echo "$next ${still:-$p}"; seen=$((seen + 1))
      [ "$seen" -eq "$n" ] && { sleep 0.5; kill $pid; }
    fi
    still=$p
    sleep 0.05
  done
  wait $pid 2>/dev/null
  echo "peak $peak"
}

mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
goal() { printf 'goal | %s | %s | %s\n' "$1" "$2" "$3"; }

echo "memory of the real game: sound through ${PULSE_SERVER:+PulseAudio at }${PULSE_SERVER:-SDL's default driver}, display $DISPLAY"
for H in $HEIGHTS; do
  rest=60; peakGoal=80
  [ "$H" -gt 960 ] && { rest=120; peakGoal=160; }
  for cache in $CACHES; do
    if [ $cache = warm ]; then
      folder="$work/cache-$H"; mkdir -p "$folder"
      walk "$H" "$folder" > /dev/null  # fills the cache at this scale
    else
      folder=$(mktemp -d "$work/empty.XXXXXX")
    fi
    walk "$H" "$folder" > "$work/out"
    echo "window $H px, $cache raster cache, PSS at rest (MiB):"
    while read -r k v; do
      [ "$k" = peak ] && continue
      printf '  %-30s %s\n' "$(cat "$work/name-$k")" "$(mib "$v")"
    done < "$work/out"
    peak=$(awk '$1 == "peak" {print $2}' "$work/out")
    set -- $(awk '$1 != "peak" {print $2}' "$work/out" | sort -n | awk '{a[NR]=$1} END {print a[1], a[int((NR+1)/2)], a[NR], NR}')
    worst=$(awk '$1 != "peak" {print $2, $1}' "$work/out" | sort -n | tail -n 1 | cut -d' ' -f2)
    echo "  peak through the walk: $(mib "$peak") MiB"
    met=met; awk -v m="$3" -v l="$rest" 'BEGIN { exit !(m / 1024 > l) }' && met="NOT met"
    goal "memory, real game with sound, window $H px, $cache cache: every screen at rest <= $rest MiB PSS (pass: max)" \
      "$(mib "$1") / $(mib "$2") / $(mib "$3") MiB over $4 screens (most: $(cat "$work/name-$worst"))" "$met"
    met=met; awk -v m="$peak" -v l="$peakGoal" 'BEGIN { exit !(m / 1024 > l) }' && met="NOT met"
    goal "memory, real game with sound, window $H px, $cache cache: the walk's peak <= $peakGoal MiB PSS (pass: max)" \
      "$(mib "$peak") MiB" "$met"
  done
done
