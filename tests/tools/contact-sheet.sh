#!/bin/sh
# The contact sheets draw from the game's own dressing room: every sheet is written, the
# panels' shots included (each reached by a tap on the tool bar and closed again).
#   contact-sheet.sh CONTACT_SHEET_BINARY
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1" "$out" > "$out.log" 2>&1 || { cat "$out.log"; rm -f "$out.log"; exit 1; }
rm -f "$out.log"
status=0
for sheet in dressup-panels dressup-MShoes-menu dressup-face-photo review-hair review-tops-onepieces \
             review-variants-Shoes doll-variants-1 doll-colours layer-HairF layer-EyesB; do
  [ -s "$out/$sheet.png" ] || { echo "no $sheet.png"; status=1; }
done
[ $status -eq 0 ] && echo "ok: $(ls "$out" | wc -l) sheets"
exit $status
