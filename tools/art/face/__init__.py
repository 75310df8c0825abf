"""The heroine's face parts and face effects."""
