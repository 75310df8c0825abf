#!/bin/sh
# Start-up benchmark: launch to the first presented frame, against an empty SDL window program
# launched the same way (the floor), with a warm raster cache (the bench's own, filled once),
# with an empty cache folder at every launch (cold), and with a warm cache again while a busy
# loop runs on every core (the floor measured under the same load). The sound goes to the real
# audio device when one opens, else to SDL's dummy driver. Needs a display (run under Xvfb on
# CI-like machines):
#   xvfb-run -a bench/startup.sh build/release
set -e
BUILD=${1:-build/release}
RUNS=${RUNS:-15}
GAME="$BUILD/src/app/kavela --quit-after-first-frame --data-dir ${TMPDIR:-/tmp}/kavela-bench-data"
FLOOR="$BUILD/bench/kavela_empty_window"

# The real audio device where one opens (the game opens it once its first frame is out); the
# dummy driver only where none does, as on a CI machine without sound.
if [ -n "$SDL_AUDIODRIVER" ]; then
  echo "audio: SDL_AUDIODRIVER=$SDL_AUDIODRIVER, as set"
elif driver=$($FLOOR --audio 2>/dev/null); then
  echo "audio: the real device (SDL driver $driver)"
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
  d=$(mktemp -d); XDG_CACHE_HOME=$d $GAME; rm -rf "$d"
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

export XDG_CACHE_HOME=${TMPDIR:-/tmp}/kavela-bench-cache
$GAME >/dev/null 2>&1 || true  # warm the file cache and the raster cache (the first screen's art) once
set -- $(measure $FLOOR); fmin=$1 fmed=$2 fmax=$3
set -- $(measure $GAME); gmin=$1 gmed=$2 gmax=$3
set -- $(measure cold); cmin=$1 cmed=$2 cmax=$3
hog
set -- $(measure $FLOOR); lfmin=$1 lfmed=$2 lfmax=$3
set -- $(measure $GAME); lgmin=$1 lgmed=$2 lgmax=$3
unhog
echo "floor (empty SDL window):     min ${fmin} ms, median ${fmed} ms, max ${fmax} ms"
echo "kavela, warm raster cache:    min ${gmin} ms, median ${gmed} ms, max ${gmax} ms"
echo "kavela, empty cache folder:   min ${cmin} ms, median ${cmed} ms, max ${cmax} ms"
echo "with a busy loop on each of $(nproc) cores:"
echo "  floor (empty SDL window):   min ${lfmin} ms, median ${lfmed} ms, max ${lfmax} ms"
echo "  kavela, warm raster cache:  min ${lgmin} ms, median ${lgmed} ms, max ${lgmax} ms"
awk -v g="$gmed" -v c="$cmed" -v f="$fmed" -v lg="$lgmed" -v lf="$lfmed" 'BEGIN {
  printf "ratio (median): warm %.2fx (goal <= 1.5x), cold %.2fx (goal <= 2.5x), warm under load %.2fx (goal <= 1.5x)\n", g / f, c / f, lg / lf }'
# The goal lines `make bench` gathers: min / median / max as multiples of the floor's median
# (measured under the same load).
goal() {  # goal text, min, median, max, floor median, limit
  awk -v t="$1" -v a="$2" -v m="$3" -v z="$4" -v f="$5" -v l="$6" 'BEGIN {
    printf "goal | %s | %.2fx / %.2fx / %.2fx the empty window | %s\n", t, a / f, m / f, z / f, (m / f <= l ? "met" : "NOT met") }'
}
goal "start-up to the first frame, warm raster cache, <= 1.5x the empty window" "$gmin" "$gmed" "$gmax" "$fmed" 1.5
goal "start-up to the first frame, warm raster cache, also while other work runs, <= 1.5x the empty window" \
  "$lgmin" "$lgmed" "$lgmax" "$lfmed" 1.5
goal "start-up to the first frame, empty raster cache, <= 2.5x the empty window" "$cmin" "$cmed" "$cmax" "$fmed" 2.5
