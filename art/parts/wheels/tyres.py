"""Rubber and hubs that the wheels share. A wheel is drawn round the origin with a radius of 100."""

from art.kit import palette
from art.kit.look import flat
from art.kit.palette import CHARCOAL, SILVER, WHITE
from art.kit.shapes import arc, box, circle, polar, polygon
from art.kit.svg import around, clip, fill, join, stroke

EDGE = 3.5
RUBBER = CHARCOAL


def plate(shape, colour):
    """Wheels turn, so they have no shaded side."""
    return flat(shape, colour, EDGE)


def disc(radius, colour, *decoration):
    rim = circle(0, 0, radius)
    return join(fill(rim, colour), decoration and clip(rim, decoration), stroke(rim, palette.outline_of(colour), EDGE))


def shine(radius, opacity=0.45):
    return stroke(arc(0, 0, radius, 205, 245), WHITE, 6, opacity) + fill(circle(*polar(radius, 256), 3), WHITE, opacity)


def toothed(count, radius, depth, rounding=4):
    """The outline of a cog."""
    pitch = 360 / count
    profile = ((0, depth), (0.12, 0), (0.56, 0), (0.68, depth))
    return polygon((polar(radius - sunk, pitch * (tooth + share)) for tooth in range(count) for share, sunk in profile),
                   rounding)


def tyre(inner=66, colour=RUBBER):
    """A road tyre with a fine tread, for a rim of radius `inner`."""
    return join(disc(100, colour, around(20, fill(box(0, -98, 6, 18, 3), palette.darker(colour, 0.3)))),
                fill(circle(0, 0, inner + 7), palette.darker(colour, 0.22)),
                shine((inner + 97) / 2, 0.3))


def knobbly_tyre(knobs, depth):
    return join(plate(toothed(knobs, 102, depth), RUBBER),
                stroke(circle(0, 0, 88 - depth), palette.lighter(RUBBER, 0.13), 7))


def hub(radius=16, colour=SILVER):
    return disc(radius, colour) + fill(circle(-radius * 0.3, -radius * 0.3, radius * 0.26), WHITE, 0.7)


def bolts(count, distance, colour, radius=4.5):
    return around(count, fill(circle(0, -distance, radius), colour))
