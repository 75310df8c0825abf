#!/bin/sh
# Start-up benchmark: launch to the first presented frame, against an empty SDL window program
# launched the same way (the floor) and pinned to the same window size, at window heights 960
# and 1890: with a warm raster cache (the bench's own, filled once), with an empty cache folder
# at every launch (cold), and at 960 with a warm cache again while a busy loop runs on every
# core (the floor measured under the same load). The sound goes to the real audio device when
# one opens, else to SDL's dummy driver. Needs a display as tall as 1890 px and its sound
# (run-all.sh gives it an Xvfb screen and bench/with-sound.sh):
#   xvfb-run -a -s "-screen 0 2560x2100x24" bench/with-sound.sh bench/startup.sh build/release
set -e
BUILD=${1:-build/release}
RUNS=${RUNS:-15}
HEIGHTS=${HEIGHTS:-960 1890}
GAME="$BUILD/src/app/kavela --quit-after-first-frame --data-dir ${TMPDIR:-/tmp}/kavela-bench-data"
FLOOR="$BUILD/bench/kavela_empty_window"
STRIP=50  # the banner strip below the stage: the game's window is H * 640 / (960 + 50) wide

# The real audio device where one opens (the game opens it once its first frame is out); the
# dummy driver only where none does, as on a CI machine without sound.
if [ -n "$SDL_AUDIODRIVER" ]; then
  echo "audio: SDL_AUDIODRIVER=$SDL_AUDIODRIVER, as set"
elif driver=$($FLOOR --audio 2>/dev/null); then
  echo "audio: the real device (SDL driver $driver${PULSE_SERVER:+, PulseAudio at $PULSE_SERVER})"
else
  export SDL_AUDIODRIVER=dummy
  echo "audio: no audio device opens here, SDL's dummy driver"
fi

measure() {  # min median max in ms from launch to the first frame, over RUNS launches of "$@"
  for i in $(seq "$RUNS"); do
    s=$(date +%s%N); e=$("$@" 2>/dev/null | tail -n 1)
    echo $(( (e - s) / 1000000 ))
  done | sort -n | awk '{a[NR]=$1} END {printf "%d %d %d\n", a[1], a[int((NR+1)/2)], a[NR]}'
}

cold() {  # the game with an empty cache folder (no raster, no font cache)
  d=$(mktemp -d); XDG_CACHE_HOME=$d "$@"; rm -rf "$d"
}

HOGS=""
hog() {  # other work on the machine: a busy loop on every core
  for i in $(seq "$(nproc)"); do
    sh -c 'while :; do :; done' &
    HOGS="$HOGS $!"
  done
}
unhog() {
  [ -n "$HOGS" ] && kill $HOGS 2>/dev/null; HOGS=""
}
trap unhog EXIT INT TERM

# The goal lines `make bench` gathers: min / median / max as multiples of the floor's median
# (measured under the same load); the goal holds on the median.
goal() {  # goal text, min, median, max, floor median, limit
  awk -v t="$1" -v a="$2" -v m="$3" -v z="$4" -v f="$5" -v l="$6" 'BEGIN {
    printf "goal | %s (pass: median) | %.2fx / %.2fx / %.2fx the empty window | %s\n", t, a / f, m / f, z / f, (m / f <= l ? "met" : "NOT met") }'
}

export XDG_CACHE_HOME=${TMPDIR:-/tmp}/kavela-bench-cache
LINES=""
for H in $HEIGHTS; do
  W=$(( H * 640 / (960 + STRIP) ))
  $GAME --window-height "$H" >/dev/null 2>&1 || true  # warm the file cache and this scale's first art once
  set -- $(measure $FLOOR --size "$W" "$H"); fmin=$1 fmed=$2 fmax=$3
  set -- $(measure $GAME --window-height "$H"); gmin=$1 gmed=$2 gmax=$3
  set -- $(measure cold $GAME --window-height "$H"); cmin=$1 cmed=$2 cmax=$3
  echo "window ${W} x ${H}:"
  echo "  floor (empty SDL window):   min ${fmin} ms, median ${fmed} ms, max ${fmax} ms"
  echo "  kavela, warm raster cache:  min ${gmin} ms, median ${gmed} ms, max ${gmax} ms"
  echo "  kavela, empty cache folder: min ${cmin} ms, median ${cmed} ms, max ${cmax} ms"
  LINES="$LINES$(goal "start-up to the first frame, window $H px, warm raster cache, <= 1.5x the empty window" "$gmin" "$gmed" "$gmax" "$fmed" 1.5)
$(goal "start-up to the first frame, window $H px, empty raster cache, <= 2.5x the empty window" "$cmin" "$cmed" "$cmax" "$fmed" 2.5)
"
done
H=960; W=$(( H * 640 / (960 + STRIP) ))
hog
set -- $(measure $FLOOR --size "$W" "$H"); lfmin=$1 lfmed=$2 lfmax=$3
set -- $(measure $GAME --window-height "$H"); lgmin=$1 lgmed=$2 lgmax=$3
unhog
echo "window ${W} x ${H}, with a busy loop on each of $(nproc) cores:"
echo "  floor (empty SDL window):   min ${lfmin} ms, median ${lfmed} ms, max ${lfmax} ms"
echo "  kavela, warm raster cache:  min ${lgmin} ms, median ${lgmed} ms, max ${lgmax} ms"
printf "%s" "$LINES"
goal "start-up to the first frame, window $H px, warm raster cache, also while other work runs, <= 1.5x the empty window" \
  "$lgmin" "$lgmed" "$lgmax" "$lfmed" 1.5
