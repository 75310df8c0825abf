"""The dressing room's wallpapers, WallPaper."""
from walls import wallpaper


def build():
    wallpaper.build()
