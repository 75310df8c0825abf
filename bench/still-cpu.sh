#!/bin/sh
# The CPU a still screen costs: the real game in a real window with its sound, walked by a
# script into the dressing room and left there (nothing moves, no tap), with the sound
# switched off on the way and with the music on. Once the script has ended and the screen
# has settled, the CPU time of the game, of the X server and of the sound server is counted
# over SECONDS, RUNS times; the game's threads are named with their share. Needs a display
# and a sound device (run-all.sh gives it Xvfb and bench/with-sound.sh):
#   xvfb-run -a bench/with-sound.sh bench/still-cpu.sh build/release
BUILD=${1:-build/release}
RUNS=${RUNS:-3}
SECONDS_COUNTED=${SECONDS_COUNTED:-15}
GAME="$BUILD/src/app/kavela"
work=$(mktemp -d /tmp/kavela-still.XXXXXX)
trap 'rm -rf "$work"' EXIT
printf 'wait 30\ntap startPage.startButton\nwait 60\ntap home.atHome.sound_atHome.soundButton\nwait 10\ntap home.atHome.homeMenu.kigaeruButton\nwait 150\n' > "$work/off.script"
printf 'wait 30\ntap startPage.startButton\nwait 60\ntap home.atHome.homeMenu.kigaeruButton\nwait 150\n' > "$work/on.script"

ns() {  # CPU time of a process, all its threads, in nanoseconds (the scheduler's count)
  [ -n "$1" ] && cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{t += $1} END {printf "%.0f\n", t}' || echo 0
}
serverOf() {  # the X server of $DISPLAY
  for p in $(pgrep -x Xvfb; pgrep -x Xorg); do
    tr '\0' '\n' < "/proc/$p/cmdline" | grep -qx "${DISPLAY%.*}" && { echo "$p"; return; }
  done
}
X=$(serverOf)
SOUND=${KAVELA_SOUND_SERVER_PID:-}
pct() { awk -v t="$1" -v s="$SECONDS_COUNTED" 'BEGIN { printf "%.3f", t * 100 / 1e9 / s }'; }
spread() { sort -n | awk '{a[NR]=$1} END {printf "%.3f %.3f %.3f", a[1], a[int((NR+1)/2)], a[NR]}'; }

echo "a still dressing room: the game in a real window (display $DISPLAY${X:+, X server $X}), sound through ${PULSE_SERVER:+PulseAudio at }${PULSE_SERVER:-SDL's default driver}; $RUNS runs of $SECONDS_COUNTED s"
export XDG_CACHE_HOME="$work/cache"
"$GAME" --window-height 960 --script "$work/on.script" --data-dir "$work/data-warm" >/dev/null 2>&1 &
pid=$!; sleep 40; kill $pid; wait $pid 2>/dev/null  # the raster cache made at this scale, once
for sound in off on; do
  : > "$work/with-x"; : > "$work/game"; : > "$work/server"
  for run in $(seq "$RUNS"); do
    "$GAME" --window-height 960 --script "$work/$sound.script" --data-dir "$work/data-$sound-$run" >/dev/null 2>&1 &
    pid=$!
    sleep 15  # the script's 250 ticks, then the screen settles and a silent device closes
    for t in /proc/$pid/task/*; do echo "$(basename "$t") $(cut -d' ' -f1 "$t/schedstat")"; done > "$work/threads0"
    g0=$(ns $pid); x0=$(ns "$X"); s0=$(ns "$SOUND")
    sleep "$SECONDS_COUNTED"
    g1=$(ns $pid); x1=$(ns "$X"); s1=$(ns "$SOUND")
    for t in /proc/$pid/task/*; do echo "$(basename "$t") $(cut -d' ' -f1 "$t/schedstat") $(cat "$t/comm")"; done > "$work/threads1"
    kill $pid; wait $pid 2>/dev/null
    pct $((g1 - g0)) >> "$work/game"; echo >> "$work/game"
    pct $((g1 - g0 + x1 - x0)) >> "$work/with-x"; echo >> "$work/with-x"
    pct $((s1 - s0)) >> "$work/server"; echo >> "$work/server"
  done
  threads=$(awk 'NR == FNR {t0[$1] = $2; next} {d = $2 - t0[$1]; if (d > 0) printf "%s %.3f%%, ", $3, d * 100 / 1e9 / '"$SECONDS_COUNTED"'}' "$work/threads0" "$work/threads1")
  set -- $(spread < "$work/with-x"); wmin=$1 wmed=$2 wmax=$3
  set -- $(spread < "$work/game"); gmed=$2
  set -- $(spread < "$work/server"); smin=$1 smed=$2 smax=$3
  echo "sound $sound: game and X server ${wmin} / ${wmed} / ${wmax} % of a core (game alone ${gmed} %; the last run's busy threads: ${threads:-none}); the sound server ${smin} / ${smed} / ${smax} %"
  limit=0.12; what="the sound off"
  [ $sound = on ] && { limit=0.25; what="the music on"; }
  met=$(awk -v m="$wmed" -v l="$limit" 'BEGIN { print (m <= l ? "met" : "NOT met") }')
  echo "goal | a still dressing room with $what: CPU of the game and the X server <= $limit % of a core (pass: median) | $wmin / $wmed / $wmax % (the sound server apart: $smin / $smed / $smax %) | $met"
done
