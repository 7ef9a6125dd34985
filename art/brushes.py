"""The tips of the painting brushes. All are white, because the brush tints them, and drawn for a stroke that runs to
the right."""

import random

from art.kit.palette import WHITE
from art.kit.shapes import box, circle, curve, ellipse, heart, line, polar, polygon, rect, star
from art.kit.svg import centred, fill, glow, gradient, picture, place, stroke

FOLDER = "assets/images/brushes"
SIDE = 128
ARROW = polygon([(-56, -14), (6, -14), (6, -42), (58, 0), (6, 42), (6, 14), (-56, 14)], 7)


def white(shape, opacity=None):
    return fill(shape, WHITE, opacity)


def ring(x, y, radius, width):
    return stroke(circle(x, y, radius), WHITE, width)


def grains(seed, count, largest, reach=58, crowding=0.5):
    """Specks on a disc. A `crowding` of 0.5 spreads them evenly, and more draws them to the middle."""
    chance = random.Random(seed)
    return [white(circle(*polar((reach - largest) * chance.random() ** crowding, chance.uniform(0, 360)),
                         chance.uniform(largest / 3, largest)), chance.uniform(0.5, 1))
            for _ in range(count)]


def hairs(seed, count, width):
    chance = random.Random(seed)
    angles = [chance.uniform(0, 360) for _ in range(count)]
    return [stroke(curve([polar(chance.uniform(0, 16), angle), polar(34, angle + 8),
                          polar(chance.uniform(44, 58), angle + 20)]), WHITE, width) for angle in angles]


def blot(seed, radius, roughness):
    chance = random.Random(seed)
    return curve([polar(radius * (1 - roughness * chance.random()), angle) for angle in range(0, 360, 24)], closed=True)


def bristles(seed, count):
    chance = random.Random(seed)
    return [white(ellipse(chance.uniform(-14, 14), 108 * at / (count - 1) - 54, 16, chance.uniform(1.5, 4)),
                  chance.uniform(0.2, 0.8)) for at in range(count)]


def cluster(tip, *spots):
    """Copies of a tip of radius 50, each at (x, y, radius, angle)."""
    return [place(tip, x, y, radius / 50, angle) for x, y, radius, angle in spots]


def textures():
    return {
        "brushEraser": white(circle(0, 0, 61)),
        "brushCrayon": [white(blot(1, 40, 0.3), 0.6), grains(1, 220, 4)],
        "brush_crayon": grains(2, 260, 5),
        "brush03": [white(blot(3, 50, 0.45)), grains(3, 30, 5)],
        "brush04": glow(circle(0, 0, 61), (WHITE, 0.5), (WHITE, 0.25), (WHITE, 0)),
        "brush05": grains(5, 70, 2.5),
        "brush08": [white(circle(0, y, 9)) for y in (-48, -16, 16, 48)],
        "brush09": hairs(9, 34, 2.5),
        "brush11": grains(11, 36, 2.2),
        "ps1": grains(21, 150, 3, crowding=1),
        "ps18": white(blot(18, 60, 0.25), 0.35),
        "ps20": [white(blot(20, 34, 0.5)), grains(20, 16, 9)],
        "ps25": bristles(25, 14),
        "ps34": place(white(box(0, 0, 26, 116, 10)), 0, 0, 1, 40),
        "brush_3lines": [white(circle(0, y, 7)) for y in (-36, 0, 36)],
    }


def motifs():
    dot, hoop = white(circle(0, 0, 50)), ring(0, 0, 44, 12)
    love, plump = white(heart(0, 0, 50)), white(star(0, 0, 50))
    sparkle = white(star(0, 0, 50, points=4, inner=0.3, rounding=5))
    three = (-22, -20, 34, -12), (34, 8, 22, 18), (-10, 40, 16, 0)
    four = (18, 20, 36, 10), (-34, -8, 20, -20), (8, -40, 16, 25), (-36, 38, 10, 0)
    return {
        "brushArrow": white(ARROW),
        "brush07": stroke(line((-3, -50), (3, 0), (-3, 50)), WHITE, 5),
        "brush10": [stroke(box(-12, 0, 72, 48, 24), WHITE, 11), stroke(line((12, 0), (56, 0)), WHITE, 13)],
        "brush12": white(circle(0, 0, 40)),
        "brush13": white(star(0, 0, 54)),
        "ps55": [white(ellipse(-8, 0, 34, 26)),
                 [white(circle(*polar(44, angle, -2, 0), 11)) for angle in (-54, -18, 18, 54)]],
        "brush_circles": ring(0, 0, 40, 6),
        "brush_circles1": cluster(hoop, *three),
        "brush_circles2": [ring(0, 0, 36, 5), white(circle(0, 0, 20))],
        "brush_circles4": cluster(hoop, *four),
        "brush_dots": cluster(dot, *three),
        "brush_dots1": cluster(dot, *four),
        "brush_hearts": white(heart(0, 0, 48)),
        "brush_hearts1": cluster(love, *three),
        "brush_stars": cluster(plump, *three),
        "brush_stars1": cluster(plump, *four),
        "brush_stars20": cluster(sparkle, *three),
        "brush_stars21": cluster(sparkle, *four),
    }


def bake(out):
    for name, tip in (textures() | motifs()).items():
        out.picture(f"{FOLDER}/{name}.png", centred(SIDE, SIDE, tip).fitted(2 * SIDE, 2 * SIDE))
    # A ribbon reads this along the diagonal: from nothing at its outer edge to solid in its body.
    fade = gradient(rect(0, 0, 64, 64), (WHITE, 0), (WHITE, 0.5), (WHITE, 1), (WHITE, 1))
    out.picture(f"{FOLDER}/color.png", picture(64, 64, fade))
    out.picture("assets/test/arrow.png", centred(SIDE, SIDE, white(ARROW)))
