#!/bin/sh
# Started with no display the game stops at once with one error line and a non-zero exit,
# instead of running in SDL's invisible offscreen window until killed. A window nobody
# sees is still there when SDL_VIDEODRIVER asks for it.
#   no-display.sh GAME
set -e
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for display in none :93; do
  if [ "$display" = none ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$dir" timeout 60 "$game" --data-dir "$dir/data" \
      >"$dir/out" 2>"$dir/err" && status=0 || status=$?
  else
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" XDG_RUNTIME_DIR="$dir" timeout 60 "$game" --data-dir "$dir/data" \
      >"$dir/out" 2>"$dir/err" && status=0 || status=$?
  fi
  [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || { echo "display $display: exit $status"; cat "$dir/err"; exit 1; }
  grep -q "^kavela: no display to open a window on" "$dir/err" || { echo "display $display: no error line"; cat "$dir/err"; exit 1; }
  [ "$(grep -c '^kavela:' "$dir/err")" -eq 1 ] || { echo "display $display: more than one error"; cat "$dir/err"; exit 1; }
done
for driver in dummy offscreen; do
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=$driver timeout 60 "$game" --quit-after-first-frame --data-dir "$dir/data" \
    >/dev/null || { echo "SDL_VIDEODRIVER=$driver was refused"; exit 1; }
done
echo ok
