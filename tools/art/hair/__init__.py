"""The heroine's hair."""
