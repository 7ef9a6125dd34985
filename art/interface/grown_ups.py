"""The parental gate and the house ad that it guards."""

from art.interface import mascot, symbols
from art.interface.brand import icon, title
from art.interface.common import CLOSE
from art.interface.popups import lawn
from art.interface.widgets import board, button, put_all
from art.kit import palette
from art.kit.look import flat, ground_shadow, toy
from art.kit.palette import GO, WHITE
from art.kit.shapes import box, line, rect
from art.kit.svg import centred, fill, move, picture, place, stroke

ADS = "extlib/vive_derovedo/ads/images"
CHALK = "#78563a"  # the gate writes its numbers in this


def gate():
    """The sum is written along y = 236, and the answer at x = 780."""
    return picture(1020, 1320, board(0, 0, 1020, 1320, flat(rect(110, 126, 800, 220, 50), WHITE, 5),
                                     fill(box(790, 236, 170, 170, 36), palette.lighter(palette.YELLOW, 0.6)),
                                     frame=palette.TEAL))


def key():
    cap = box(0, 0, 240, 210, 56)
    return centred(256, 240, move(0, 10, fill(cap, palette.INK, 0.16)), toy(cap, palette.TANGERINE, shade=20))


def sign(*strokes):
    return centred(80, 80, (stroke(line(*points), CHALK, 15) for points in strokes))


def poster():
    scene = [fill(rect(0, 0, 1500, 1900), palette.SKY), lawn(1500, 1250, 1900), title().at(750, 460, 0.8),
             ground_shadow(750, 1450, 900), place(mascot.car(), 750, 1200, 1.35)]
    return picture(1500, 1900, board(0, 0, 1500, 1900, scene))


def bake(out):
    put_all(out, "calculater", {
        "base": gate(),
        "button": key(),
        "close": CLOSE,
        "add": sign([(-28, 0), (28, 0)], [(0, -28), (0, 28)]),
        "equal": sign([(-28, -15), (28, -15)], [(-28, 15), (28, 15)]),
    })
    out.picture(f"{ADS}/close.png", CLOSE)
    out.picture(f"{ADS}/tumblewheels/a.png", icon().fitted(280, 280, margin=20))
    out.picture(f"{ADS}/tumblewheels/b.png", button(GO, symbols.DOWNLOAD, 280))
    out.picture(f"{ADS}/tumblewheels/c.png", poster())
