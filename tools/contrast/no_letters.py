"""Copies the art folder with the letters of every word left out: a <text> element goes, but for
an outline drawn under the letters (a stroke two or more wide), which stays, so that what is
behind the letters is what the player sees around them; letters drawn with their own outline
take the outline's colour."""
import os
import re
import shutil
import sys

_TEXT = re.compile(r"<text([^>]*)>(.*?)</text>", re.S)


def _attr(attrs, name):
    m = re.search(r'\b%s="([^"]*)"' % name, attrs)
    return m.group(1) if m else None


def _without_letters(m):
    attrs = m.group(1)
    stroke, width = _attr(attrs, "stroke"), float(_attr(attrs, "stroke-width") or 0)
    if not stroke or stroke == "none" or width < 2:
        return ""
    if _attr(attrs, "fill") == stroke:
        return m.group(0)  # an outline under the letters
    return "<text%s>%s</text>" % (re.sub(r'\bfill="[^"]*"', 'fill="%s"' % stroke, attrs), m.group(2))


def main(source, target):
    for name in os.listdir(source):
        path = os.path.join(source, name)
        if name.endswith(".svg"):
            with open(path, encoding="utf-8") as f:
                svg = f.read()
            with open(os.path.join(target, name), "w", encoding="utf-8") as f:
                f.write(_TEXT.sub(_without_letters, svg))
        elif os.path.isdir(path):
            shutil.copytree(path, os.path.join(target, name))
        else:
            shutil.copy(path, target)


if __name__ == "__main__":
    main(*sys.argv[1:3])
