"""Where the art kit reads and writes: the repository root, the game's sources (for the colour
tables) and the art folder. The art folder is assets/art unless KAVELA_ART_OUT names another
(the check that regenerating the art gives the committed sheets writes into a temporary one)."""
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
ART = os.environ.get("KAVELA_ART_OUT") or os.path.join(ROOT, "assets", "art")
