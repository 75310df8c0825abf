"""Where the art kit reads and writes: the repository root and its art folder."""
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
