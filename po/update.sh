#!/bin/sh
# Writes the translation template anew from the art's texts (kavela-words) and the game's
# own strings (every tr("...") and N_("...") of src/, by xgettext, and the items' names of
# src/look/categories.json), then merges it into every po/LANG.po,
# where new words arrive untranslated. Run it after adding a Japanese text to the art or the
# game, then translate the new entries of each po/LANG.po.
#   po/update.sh [BUILD_DIR]            (default build/debug; it needs kavela-words built)
#   po/update.sh BUILD_DIR --check      changes nothing; fails when po/kavela.pot is not
#                                       what the art and sources give, or a po/LANG.po
#                                       leaves a word of it untranslated
set -e
cd "$(dirname "$0")/.."
build=${1:-build/debug}
tool="$build/kavela-words"
[ -x "$tool" ] || { echo "po/update.sh: build kavela-words first ($tool)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" assets/art po/sheet-contexts.txt > "$work/art.pot"
# The titles and items' names of the category table, which the game reads from its data file, go in as
# N_() lines under the table's own name, found first in the work folder.
mkdir -p "$work/table/src/look"
jq -r '.categories[] | .title, .items[] | "N_(\(tojson));"' src/look/categories.json > "$work/table/src/look/categories.json"
{ find src -name '*.cpp'; echo src/look/categories.json; } | LC_ALL=C sort > "$work/sources"
xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=tr --keyword=N_ --add-location=file \
  --directory="$work/table" --directory=. --files-from="$work/sources" --output="$work/game.pot"
msgcat --use-first --add-location=file "$work/art.pot" "$work/game.pot" --output="$work/kavela.pot"
if [ "$2" = "--check" ]; then
  status=0
  if ! cmp -s "$work/kavela.pot" po/kavela.pot; then
    echo "po/kavela.pot is not what the art and the sources give; run po/update.sh:" >&2
    diff -u po/kavela.pot "$work/kavela.pot" >&2 || true
    status=1
  fi
  for po in po/*.po; do
    [ -e "$po" ] || continue
    msgmerge --quiet --no-fuzzy-matching "$po" "$work/kavela.pot" --output-file="$work/merged.po"
    # The entries left untranslated or fuzzy, without the header (up to its first blank line).
    { msgattrib --untranslated --no-obsolete "$work/merged.po"; msgattrib --only-fuzzy --no-obsolete "$work/merged.po"; } |
      sed '1,/^$/d' > "$work/missing.po"
    if [ -s "$work/missing.po" ]; then
      echo "$po leaves words untranslated:" >&2
      cat "$work/missing.po" >&2
      status=1
    fi
  done
  exit $status
fi
cp "$work/kavela.pot" po/kavela.pot
for po in po/*.po; do
  [ -e "$po" ] || continue
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --add-location=file "$po" po/kavela.pot
done
