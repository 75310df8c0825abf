#!/bin/sh
# The wardrobe's and the face's parts reach the doll through look/Doll.h and the look they
# write through look/Look.h; none includes the dress-up screen that holds them.
#   parts-take-the-doll.sh SOURCE_DIR
src=$1
found=$(grep -n '#include "dressup/' "$src"/src/wardrobe/* "$src"/src/face/* 2>/dev/null)
if [ -n "$found" ]; then
  echo "$found"
  echo "a part of the wardrobe or the face includes the dress-up screen: take the Doll (look/Doll.h) and the look (look/Look.h) instead"
  exit 1
fi
echo "ok: no part includes the dress-up screen"
