"""The dressing room's screen and panels."""
