"""Writes the title, sound toggle, banner and home-room sheets into assets/art."""
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(__file__))
import sound  # noqa: E402
import startpage  # noqa: E402
import banner  # noqa: E402
import athome  # noqa: E402

OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "art"))

for module in (sound, startpage, banner, athome):
    module.build(OUT)
