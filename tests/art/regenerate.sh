#!/bin/sh
# Regenerating the art from its scripts (tools/art/build.py) gives the committed sheets, byte
# for byte: nobody edited a sheet by hand, and the scripts hold everything that is drawn.
#   regenerate.sh SOURCE_DIR
# It runs Debian's interpreter, which the test set-up installs (the scripts' output is the same
# on every Python 3), or the first python3 on PATH where there is no /usr/bin/python3.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3) || { echo "python3 is missing: skipped"; exit 77; }
echo "art scripts run by $python ($("$python" --version 2>&1))"
src=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$python" "$src/tools/art/build.py" --out "$out" || exit 1
status=0
count=0
for f in "$out"/*; do
  name=$(basename "$f")
  count=$((count + 1))
  cmp -s "$f" "$src/assets/art/$name" || { echo "assets/art/$name differs from what tools/art/build.py writes"; status=1; }
done
[ "$count" -gt 0 ] || { echo "tools/art/build.py wrote nothing"; exit 1; }
[ $status -eq 0 ] && echo "ok: $count files as committed"
exit $status
