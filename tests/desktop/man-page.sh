#!/bin/sh
# The man page names every option of both commands (as their --help lists them), every
# environment variable the game reads, and every key and pad button of the game's key list
# (its English words in po/en.po); and it renders without a warning.
#   man-page.sh GAME MAN_PAGE SOURCE_DIR
set -e
game=$1 page=$2 source=$3
text=$(sed 's/\\-/-/g; s/\\f[BIRP]//g' "$page")
missing=""
has() { printf '%s\n' "$text" | grep -qF -- "$1" || missing="$missing $1"; }
for option in $( { "$game" --help; "$game" render --help; } | grep -oE -- '--[a-z][a-z-]+' | sort -u); do
  has "$option"
done
for variable in $(grep -rhoE 'getenv\("[A-Z_]+"\)' "$source/src" | sed 's/getenv("\(.*\)")/\1/' | sort -u); do
  has "$variable"
done
# The key list (F1), in English: "KEYS  what they do" lines, keys split at " / ", words of
# a key in lower case or with a space left out ("arrows", "Drop a photo"); the pad's line
# "Gamepad: d-pad, A, B".
list=$(msggrep --msgid -e 'Shift+Tab' "$source/po/en.po" | msgexec sh -c '[ -n "$MSGEXEC_MSGID" ] && cat; true')
[ -n "$list" ] || { echo "no key list in po/en.po"; exit 1; }
for key in $(printf '%s\n' "$list" | sed -n 's/^Gamepad: //p' | tr -d ','); do has "$key"; done
for key in $(printf '%s\n' "$list" | grep -v '^Gamepad' | sed 's/  .*//; s| / |\n|g' | grep -v ' ' | grep '[A-Z0-9]'); do
  has "$key"
done
[ -z "$missing" ] || { echo "the man page does not name:$missing"; exit 1; }
warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || { echo "the man page renders with warnings: $warnings"; exit 1; }
echo ok
