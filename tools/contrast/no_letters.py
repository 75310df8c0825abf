"""Copies the art folder with the letters of every word left out: each <text> element without
an outline (stroke) goes; the outlined copy under it, where there is one, stays, so that what
is behind the letters is what the player sees around them."""
import os
import re
import shutil
import sys

_LETTERS = re.compile(r"<text(?![^>]*\bstroke=)[^>]*>.*?</text>", re.S)


def main(source, target):
    for name in os.listdir(source):
        path = os.path.join(source, name)
        if name.endswith(".svg"):
            with open(path, encoding="utf-8") as f:
                svg = f.read()
            with open(os.path.join(target, name), "w", encoding="utf-8") as f:
                f.write(_LETTERS.sub("", svg))
        elif os.path.isdir(path):
            shutil.copytree(path, os.path.join(target, name))
        else:
            shutil.copy(path, target)


if __name__ == "__main__":
    main(*sys.argv[1:3])
