#!/bin/sh
# The window opens where the player left it, on the display it was on, and a place outside
# every display of the desktop now is ignored: SDL's dummy display (1024 x 768) stands in for
# the desktop; the game keeps the place in settings.json when it ends.
#   window-place.sh GAME
set -e
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
# Starts the game with a remembered window, ends it as a desktop would, and prints the window
# it kept: "x y width height".
kept() {
  mkdir -p "$dir/data"
  printf '{"window": {"width": 400, "height": 700, "fullscreen": false, "x": %s, "y": %s, "display": "%s"}}\n' \
    "$1" "$2" "$3" > "$dir/data/settings.json"
  rm -f "$dir/log.txt"  # the last run's log would say the window is there before this one starts
  "$game" --data-dir "$dir/data" --log "$dir/log.txt" &
  pid=$!
  # A loaded machine may take many seconds to start a sanitized build: wait for the window.
  for i in $(seq 1 1200); do grep -q "visible area" "$dir/log.txt" 2>/dev/null && break; sleep 0.1; done
  sleep 0.5
  kill -TERM $pid
  wait $pid
  jq -r '.window | "\(.x) \(.y) \(.width) \(.height)"' "$dir/data/settings.json"
}
place=$(kept 100 20 "")
[ "$place" = "100 20 400 700" ] || { echo "a place on the display was not kept: $place"; exit 1; }
for outside in "5000 20" "-3000 100" "100 2000" "100 -400"; do
  place=$(kept $outside "HDMI-9")
  [ "$place" = "312 34 400 700" ] || { echo "a place outside every display ($outside) was not ignored: $place"; exit 1; }
done
echo ok
