#!/bin/sh
# SIGTERM and SIGINT end a running game at once and cleanly, as closing its window does,
# writing nothing: the saved record is as the start left it.
#   end-signal.sh GAME
set -e
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$game" --headless --ticks 5 --data-dir "$dir/data"
before=$(cat "$dir/data/kavelaData.json")
for signal in TERM INT; do
  "$game" --headless --data-dir "$dir/data" --log "$dir/log.txt" &
  pid=$!
  sleep 2
  kill -$signal $pid
  status=0
  wait $pid || status=$?
  [ "$status" -eq 0 ] || { echo "SIG$signal: exit $status"; exit 1; }
  [ "$(cat "$dir/data/kavelaData.json")" = "$before" ] || { echo "SIG$signal: the record changed"; exit 1; }
done
echo ok
