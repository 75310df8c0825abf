#!/bin/sh
# A start on a machine without a sound card prints nothing on stderr: the audio libraries'
# complaints (ALSA's "cannot find card" lines) go to the debug log, and to stderr only with
# --verbose. The window is SDL's offscreen one; ALSA is asked for a card that is not there.
#   quiet-start.sh GAME
set -e
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa ALSA_CARD=kavela-no-such-card
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
# Runs the game until the audio device has been tried, then ends it as a desktop would.
run() {
  "$game" --data-dir "$dir/data" --log "$dir/log.txt" "$@" 2> "$dir/stderr.txt" &
  pid=$!
  for i in $(seq 1 1200); do grep -q "no audio device" "$dir/log.txt" 2>/dev/null && break; sleep 0.1; done
  kill -TERM $pid
  wait $pid || { echo "the game failed: $(cat "$dir/stderr.txt")"; exit 1; }
  grep -q "no audio device" "$dir/log.txt" || { echo "the audio device was never tried"; exit 1; }
}
run
[ ! -s "$dir/stderr.txt" ] || { echo "a start without sound printed:"; cat "$dir/stderr.txt"; exit 1; }
grep -q "^ALSA lib .*card" "$dir/log.txt" || { echo "ALSA's lines are not in the log:"; cat "$dir/log.txt"; exit 1; }
rm "$dir/log.txt"
run --verbose
grep -q "^ALSA lib .*card" "$dir/stderr.txt" || { echo "--verbose lost ALSA's lines:"; cat "$dir/stderr.txt"; exit 1; }
echo ok
