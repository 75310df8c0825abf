"""The title screen, the rooms and the guide."""
