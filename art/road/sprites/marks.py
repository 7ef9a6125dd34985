"""Where a level starts and ends."""

import math

from art.kit import palette
from art.kit.look import flat, matt, toy, tube
from art.kit.palette import INK, WHITE
from art.kit.shapes import box, circle, line, path, polygon, rect, star
from art.kit.svg import centred, clip, fill, move, stroke
from art.road.sprites.sprite import LANDSCAPE, SKY_HIGH, Body, Layer, Sprite, corners, ring


def _start():
    """The car is dropped from the height of the picture's centre, so the signpost stands in its upper half."""
    arrow = polygon([(-56, -20), (2, -20), (2, -52), (62, 0), (2, 52), (2, 20), (-56, 20)], 8)
    sign = flat(circle(0, 0, 106), WHITE, 5), toy(circle(0, 0, 92), palette.GO, outline=4), fill(arrow, WHITE)
    drawing = tube(line((0, 50), (0, -160)), palette.SILVER, 16, 5), move(0, -210, sign)
    return Sprite("props-8", centred(224, 648, drawing), foot=40)


def _end(width=520, height=640):
    """The car comes to rest at the picture's left edge, where the line is."""
    left, foot = -width / 2, height / 2 - 10
    cloth = path("M-220 -270Q-110 -316 0 -270T240 -270V-30Q120 16 0 -30T-220 -30Z")
    squares = (fill(rect(-220 + 66 * column, -348 + 66 * row, 66, 66), INK)
               for row in range(6) for column in range(7) if (row + column) % 2)
    board = (matt(box(-20, 150, 360, 130, 30), palette.DARK_BLUE),
             (flat(star(-20 + across, 148, 48), palette.YELLOW, 4) for across in (-110, 0, 110)))
    drawing = (clip(cloth, fill(cloth, WHITE), squares), stroke(cloth, INK, 7),
               (tube(line((x, 200), (x, foot)), palette.SILVER, 12, 4) for x in (-130, 90)), board,
               tube(line((-228, -280), (-228, foot)), palette.SILVER, 18, 5), toy(circle(-228, -288, 26), palette.GOLD))
    # The flag's pole reaches the sky, so that a car that jumps past it has still finished.
    def wave(x):
        return 23 * math.sin(math.pi * (x + 220) / 220) if x < 0 else -23 * math.sin(math.pi * x / 240)

    waving = [-220, -165, -110, -55, 0, 60, 120, 180, 240]
    cloth = tuple(((a, -272 - wave(a)), (b, -272 - wave(b)), (b, -28 - wave(b)), (a, -28 - wave(a)))
                  for a, b in zip(waving, waving[1:]))
    body = (corners(-242, -SKY_HIGH, -214, foot), ring(29, 8, -228, -288), *cloth, corners(-200, 85, 160, 215),
            *(corners(x - 10, 200, x + 10, foot) for x in (-130, 90)))
    return Sprite("props-9", centred(width, height, drawing), Body(body, sensor=True, group=LANDSCAPE), foot - 10)


HEDGE_BALLS = (0, -170, 90), (0, -30, 122), (0, 140, 148)  # x, y and radius, top to bottom


def blossom(x, y, radius):
    return [flat(star(x + radius * across, y + radius * down, 20, inner=0.7), palette.PINK, 3)
            for across, down in ((0.25, -0.2), (-0.45, 0.3), (0.5, 0.15))]


def hedge(name="prop-hedge", colours=(palette.LEAF,), decoration=blossom):
    """Keeps the car from reversing out of the level: three balls, each of the next colour with its `decoration`."""
    balls = (toy(circle(x, y, radius), colours[at % len(colours)], decoration(x, y, radius), outline=5)
             for at, (x, y, radius) in enumerate(HEDGE_BALLS))
    # A post in the top ball reaches the sky, so that no car gets over it.
    body = (*(ring(radius + 2, 8, x, y, 22.5) for x, y, radius in HEDGE_BALLS), corners(-60, -SKY_HIGH, 60, -170))
    return Sprite(name, centred(310, 540, balls), Body(body, friction=0, group=LANDSCAPE), 250, Layer.MACHINES)


START, END, HEDGE = _start(), _end(), hedge()
