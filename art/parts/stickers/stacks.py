"""Stickers that puff smoke, steam and bubbles.

The game lets the particles out at a fixed point of each picture, so these are drawn round the picture's centre.
"""

from art.kit.look import face, flat, matt, toy, tube
from art.kit.palette import CHARCOAL, GOLD, INK, PINK, RED, TEAL, VIOLET, WHITE, darker, lighter
from art.kit.shapes import box, circle, ellipse, path, polygon
from art.kit.svg import centred, fill, place, scale
from art.parts.registry import Toolbar
from art.parts.stickers.sticker import ZOOM, from_picture


def chimney():
    """The funnel of a steam engine, flared at the top and saddled on the boiler. Its mouth is at (0, -120)."""
    crown = polygon([(-62, -110), (62, -110), (26, -40), (26, 80), (-26, 80), (-26, -40)], 8)
    saddle = path("M-64 116C-64 92 -44 78 -20 78H20C44 78 64 92 64 116Z")
    rivets = (fill(circle(x, 100, 5), lighter(CHARCOAL, 0.3)) for x in (-40, -14, 14, 40))
    return (140, 248), (toy(crown, CHARCOAL, fill(box(0, 10, 52, 18), RED), gloss=(-30, -82)),
                        toy(saddle, CHARCOAL, *rivets, gloss=False),
                        toy(box(0, -112, 136, 20, 10), GOLD), fill(ellipse(0, -112, 50, 5), INK, 0.6))


def teapot():
    """Its mouth is at (61, -52) and leans 20 degrees to the right."""
    spout = path("M22 44C66 40 66 -8 75 -47L49 -56C42 -28 40 -6 16 -6Z")
    dots = [fill(circle(x, y, 6), WHITE, 0.8) for x, y in ((-44, -8), (-8, -18), (24, -2), (-50, 44), (26, 46))]
    return (200, 150), (tube(path("M-52 -8C-100 -24 -100 52 -48 42"), TEAL, 9, 5), matt(spout, TEAL),
                        matt(circle(-10, -46, 11), PINK),
                        matt(path("M-48 68C-90 20 -56 -38 -10 -38C36 -38 70 20 28 68Z"), TEAL, dots),
                        matt(box(-10, -33, 66, 13, 6), PINK), face(-10, 20, 72))


def bubble_horn():
    """Its mouth is at (-102, -88) and faces 71 degrees to the left."""
    bell = (matt(path("M0 -42Q34 -14 92 -13V13Q34 14 0 42Z"), GOLD),
            flat(ellipse(0, 0, 13, 42), darker(GOLD)),
            fill(ellipse(0, 0, 6, 28), INK, 0.5))
    return (244, 270), (tube(path("M-18 -59C60 -34 54 0 54 40"), GOLD, 22), place(bell, -102, -88, angle=19),
                        toy(box(54, 82, 116, 96, 28), VIOLET), matt(box(54, 32, 64, 20, 8), PINK),
                        face(54, 84, 84, laughing=True))


def parts():
    for number, draw in enumerate((chimney, teapot, bubble_horn), 1):
        (width, height), drawing = draw()
        picture = centred(ZOOM * width, ZOOM * height, scale(ZOOM, drawing))
        yield from_picture(f"new-yanchong-{number}", picture, Toolbar.MIX, order=-1)
