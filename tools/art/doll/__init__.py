"""The heroine's body and garment layers."""
