"""The item menus' thumbnails."""
