#!/bin/sh
# Start-up benchmark: launch to the first presented frame, against an empty SDL window program
# launched the same way (the floor), with a warm raster cache (the bench's own, filled once)
# and with an empty one at every launch. Needs a display (run under Xvfb in CI-like machines):
#   xvfb-run -a bench/startup.sh build/release
set -e
BUILD=${1:-build/release}
RUNS=${RUNS:-15}
GAME="$BUILD/src/app/kavela --quit-after-first-frame --data-dir ${TMPDIR:-/tmp}/kavela-bench-data"
FLOOR="$BUILD/bench/kavela_empty_window"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

measure() {  # min median max in ms from launch to the first frame, over RUNS launches of "$@"
  for i in $(seq "$RUNS"); do
    s=$(date +%s%N); e=$("$@" 2>/dev/null | tail -n 1)
    echo $(( (e - s) / 1000000 ))
  done | sort -n | awk '{a[NR]=$1} END {printf "%d %d %d\n", a[1], a[int((NR+1)/2)], a[NR]}'
}

cold() {  # the game with an empty raster cache
  d=$(mktemp -d); XDG_CACHE_HOME=$d $GAME; rm -rf "$d"
}
export XDG_CACHE_HOME=${TMPDIR:-/tmp}/kavela-bench-cache
$GAME >/dev/null 2>&1 || true  # warm the file cache and the raster cache (the first screen's art) once
set -- $(measure $FLOOR); fmin=$1 fmed=$2 fmax=$3
set -- $(measure $GAME); gmin=$1 gmed=$2 gmax=$3
set -- $(measure cold); cmin=$1 cmed=$2 cmax=$3
echo "floor (empty SDL window):     min ${fmin} ms, median ${fmed} ms, max ${fmax} ms"
echo "kavela, warm raster cache:    min ${gmin} ms, median ${gmed} ms, max ${gmax} ms"
echo "kavela, empty raster cache:   min ${cmin} ms, median ${cmed} ms, max ${cmax} ms"
awk -v g="$gmed" -v c="$cmed" -v f="$fmed" 'BEGIN {printf "ratio (median): warm %.2fx (goal <= 1.5x), cold %.2fx (goal <= 2.5x)\n", g / f, c / f}'
# The goal lines `make bench` gathers: min / median / max as multiples of the floor's median.
goal() {  # goal text, min, median, max, limit
  awk -v t="$1" -v a="$2" -v m="$3" -v z="$4" -v f="$fmed" -v l="$5" 'BEGIN {
    printf "goal | %s | %.2fx / %.2fx / %.2fx the empty window | %s\n", t, a / f, m / f, z / f, (m / f <= l ? "met" : "NOT met") }'
}
goal "start-up to the first frame, warm raster cache, <= 1.5x the empty window" "$gmin" "$gmed" "$gmax" 1.5
goal "start-up to the first frame, empty raster cache, <= 2.5x the empty window" "$cmin" "$cmed" "$cmax" 2.5
