#!/bin/sh
# Runs the game headless with a script that must be refused: the run must end with exit
# status 1 and a script error naming the script. Usage: expect-script-error.sh KAVELA SCRIPT
kavela="$1"
script="$2"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
output=$("$kavela" --headless --script "$script" --data-dir "$data" 2>&1)
status=$?
if [ "$status" -ne 1 ]; then
  echo "exit status $status, not 1"; echo "$output"; exit 1
fi
case "$output" in
  *"script error: "*"$script"*) exit 0 ;;
  *) echo "no script error naming $script:"; echo "$output"; exit 1 ;;
esac
