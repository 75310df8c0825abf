#!/usr/bin/env python3
"""Writes the heroine's body and wardrobe sheets into assets/art/.

    python3 tools/art/doll_a/build.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import Sheet  # noqa: E402
import body  # noqa: E402


def build_body():
    s = Sheet("DollBody")
    s.add("body_skin", body.body_skin(s))
    s.add("body_panty", body.panty(s))
    s.add("body_underwear", body.underwear(s))
    s.write({"Body": {"items": [{"art": "body_skin"}]},
             "Panty": {"items": [{"art": "body_panty"}]},
             "Underwear": {"items": [{"art": "body_underwear"}]}})


def main():
    build_body()
    for name in ("tops", "bottoms", "onepiece", "outer", "socks", "shoes"):
        path = os.path.join(os.path.dirname(__file__), name + ".py")
        if os.path.exists(path):
            __import__(name).build()


if __name__ == "__main__":
    main()
