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
# The screens presented into a real X window (Xvfb) where xvfb-run is there.
if [ -z "$DISPLAY" ] && command -v xvfb-run >/dev/null; then run xvfb-run -a -s "-screen 0 2560x2100x24" "$BUILD/bench/screens_bench"
else run "$BUILD/bench/screens_bench"; fi
run "$BUILD/bench/walk_bench"
run "$BUILD/bench/cache_bench"
run "$BUILD/bench/side_bench"
# The real game's memory and a still screen's CPU with the game's window and sound: an Xvfb
# screen of their own where xvfb-run is there (the display as it is otherwise).
if command -v xvfb-run >/dev/null; then run xvfb-run -a -s "-screen 0 2560x2100x24" bench/with-sound.sh bench/real-memory.sh "$BUILD"
elif [ -n "$DISPLAY" ]; then run bench/with-sound.sh bench/real-memory.sh "$BUILD"
else echo "real-game memory benchmark skipped: no display and no xvfb-run" | tee -a "$REPORT"; fi
if command -v xvfb-run >/dev/null; then run xvfb-run -a bench/with-sound.sh bench/still-cpu.sh "$BUILD"
elif [ -n "$DISPLAY" ]; then run bench/with-sound.sh bench/still-cpu.sh "$BUILD"
else echo "still-screen CPU benchmark skipped: no display and no xvfb-run" | tee -a "$REPORT"; fi
run bench/with-sound.sh "$BUILD/bench/tune_latency_bench"
# Start-up in windows up to 1890 px tall, with the game's sound: an Xvfb screen of its own
# where xvfb-run is there (the display as it is otherwise).
if command -v xvfb-run >/dev/null; then run xvfb-run -a -s "-screen 0 2560x2100x24" bench/with-sound.sh bench/startup.sh "$BUILD"
elif [ -n "$DISPLAY" ]; then run bench/with-sound.sh bench/startup.sh "$BUILD"
else echo "start-up benchmark skipped: no display and no xvfb-run" | tee -a "$REPORT"; fi
bench/goals-table.sh "$REPORT"
