"""The heroine's face sheet DollFace: eyebrows, the three eye layers, mouths and the two
face-effect layers, scaled with her head."""
from face import parts


def build():
    parts.build()
