"""Stickers. Each module draws a family; see sticker.py."""
