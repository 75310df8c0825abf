"""The dressing room's wallpapers."""
