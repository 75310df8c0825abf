#!/bin/sh
# Installs the build into a staging folder (DESTDIR) and starts the installed game headless,
# with nothing pointing it at the build or the checkout: it must find its own data under the
# staged share/kavela. Then checks what a desktop expects to find installed.
#   install.sh BUILD_DIR SCRIPT
set -e
build=$1 script=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
unset KAVELA_ART_DIR KAVELA_SOUND_DIR KAVELA_DATA_DIR
root="$stage/usr"
for f in bin/kavela share/kavela/art/StartPage.json share/kavela/sound/Music02.ogg share/kavela/fonts.conf \
         share/kavela/icon.png share/kavela/page/kavela_zoze.html share/kavela/page/kavela-look-1.png \
         share/applications/org.kavela.kavela.desktop share/metainfo/org.kavela.kavela.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.kavela.kavela.svg share/icons/hicolor/48x48/apps/org.kavela.kavela.png \
         share/icons/hicolor/256x256/apps/org.kavela.kavela.png share/man/man6/kavela.6 share/doc/kavela/LICENSE \
         share/locale/en/LC_MESSAGES/kavela.mo; do
  [ -s "$root/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ ! -L "$root/share/kavela/art" ] || { echo "the art was installed as a link"; exit 1; }
ls "$root"/share/kavela/ink/StartPage-*.ink >/dev/null 2>&1 || { echo "not installed: the art's measured ink"; exit 1; }

# A moved install still finds its data: nothing of the prefix is compiled in.
mv "$stage/usr" "$stage/moved"
root="$stage/moved"
"$root/bin/kavela" --version | grep -q "^kavela [0-9]" || { echo "no version"; exit 1; }
cd "$stage"
"$root/bin/kavela" --headless --script "$script" --data-dir "$stage/data" --photos-dir "$stage/photos" --seed 3 \
  --log "$stage/log.txt" || { echo "the installed game failed"; exit 1; }
for shot in $(awk '$1 == "shot" {print $2}' "$script"); do
  [ -s "$shot" ] || { echo "no shot $shot"; exit 1; }
done

# The installed catalogue gives the English words: the title differs from the Japanese one.
printf 'wait 40\nshot %s/title.png\n' "$stage" > "$stage/title.script"
for language in en ja; do
  LANGUAGE=$language "$root/bin/kavela" --headless --script "$stage/title.script" --data-dir "$stage/data-$language"
  mv "$stage/title.png" "$stage/title-$language.png"
done
! cmp -s "$stage/title-en.png" "$stage/title-ja.png" || { echo "the title is the same in English and Japanese"; exit 1; }

# The study room's computer opens the heroine's page that came with the install.
mkdir -p "$stage/fakebin"
printf '#!/bin/sh\nprintf "%%s" "$1" > "%s/opened"\n' "$stage" > "$stage/fakebin/xdg-open"
chmod 755 "$stage/fakebin/xdg-open"
printf 'wait 30\ntap startPage.startButton\nwait 40\ntap home.atHome.rightButton\nwait 10\ntap home.atHome.homeMenu.onedariButton\nwait 45\ntap home.studyRoom.pc\nwait 30\n' > "$stage/pc.script"
PATH="$stage/fakebin:$PATH" "$root/bin/kavela" --headless --script "$stage/pc.script" --data-dir "$stage/data2" --seed 3
for i in $(seq 1 50); do [ -s "$stage/opened" ] && break; sleep 0.1; done
[ "$(cat "$stage/opened" 2>/dev/null)" = "file://$root/share/kavela/page/kavela_zoze.html" ] ||
  { echo "the computer opened '$(cat "$stage/opened" 2>/dev/null)', not the installed page"; exit 1; }

# And it is the staged art it reads: without it, the error names the staged folder.
mv "$root/share/kavela/art" "$root/share/kavela/art.away"
if out=$("$root/bin/kavela" --headless --ticks 1 --data-dir "$stage/data" 2>&1); then
  echo "started without its art"; exit 1
fi
echo "$out" | grep -q "$root/share/kavela/art" || { echo "the error does not name the staged art: $out"; exit 1; }
echo ok
