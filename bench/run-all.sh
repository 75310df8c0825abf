#!/bin/sh
# Runs every benchmark of the release build, keeps what they print in one report, and ends
# with the table of every speed goal beside its figure.
#   bench/run-all.sh build/release
BUILD=${1:-build/release}
REPORT="$BUILD/bench/report.txt"
: > "$REPORT"
run() { "$@" 2>/dev/null | tee -a "$REPORT"; }
run "$BUILD/bench/render_bench"
run "$BUILD/bench/dressup_bench"
run "$BUILD/bench/screens_bench"
run "$BUILD/bench/walk_bench"
run "$BUILD/bench/cache_bench"
# Start-up in windows up to 1890 px tall, with the game's sound: an Xvfb screen of its own
# where xvfb-run is there (the display as it is otherwise).
if command -v xvfb-run >/dev/null; then run xvfb-run -a -s "-screen 0 2560x2100x24" bench/with-sound.sh bench/startup.sh "$BUILD"
elif [ -n "$DISPLAY" ]; then run bench/with-sound.sh bench/startup.sh "$BUILD"
else echo "start-up benchmark skipped: no display and no xvfb-run" | tee -a "$REPORT"; fi
bench/goals-table.sh "$REPORT"
