"""Turns drawings into stickers. A sticker is drawn anywhere, in the editor's units (a brick cell is 126 by 94)."""

from art.kit.measure import trimmed
from art.kit.svg import scale
from art.parts.registry import Part

ZOOM = 2  # the editor shows a new sticker at half its size


def from_picture(name, picture, toolbar, order=0):
    return Part(f"pasters-{name}", picture.width, picture.height, picture.body, toolbar, order)


def stickers(drawings, toolbar, order=0):
    """`drawings` maps a name, without "pasters-", to its drawing. Each picture is cut to fit."""
    for name, drawing in drawings.items():
        yield from_picture(name, trimmed(scale(ZOOM, drawing)), toolbar, order)
