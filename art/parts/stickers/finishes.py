"""The finishing touches that make a heap of bricks a whale, a snail or a tow truck."""

from art.kit.look import flat, toy, tube
from art.kit.palette import (BLUE, BLUSH, BROWN, CHARCOAL, GLASS, GOLD, GREEN, INK, LIME, MOUTH, ORANGE, PINK, RED,
                             SILVER, SNOW, STEEL, TANGERINE, VIOLET, WATER, WHITE, YELLOW, darker, lighter)
from art.kit.shapes import box, circle, curve, ellipse, line, path, polar, polygon, rect
from art.kit.svg import clip, fill, mirrored, place, rotate, stroke
from art.parts.registry import Toolbar
from art.parts.stickers.sticker import stickers

LINE = 4  # the outline, before the sticker is enlarged


def _toy(shape, colour, *decoration, **options):
    return toy(shape, colour, *decoration, outline=LINE, **options)


def side_smile():
    """A laughing mouth seen from the side, with a dimple and a rosy cheek behind it, for the front of an animal."""
    mouth = path("M-40 -14Q8 10 64 -8C60 30 0 46 -40 -14Z")
    return (fill(ellipse(-66, -40, 18, 12), BLUSH),
            clip(mouth, fill(mouth, MOUTH), fill(ellipse(20, 30, 30, 15), BLUSH)),
            stroke(mouth, INK, 8), stroke(path("M-50 -24Q-55 -14 -49 -5"), INK, 6))


def nose():
    whiskers = (stroke(line((-28, y * 0.4), (-76, y)), INK, 4) for y in (-26, 2, 30))
    return whiskers, _toy(circle(0, 0, 27), PINK)


def snout():
    return _toy(box(0, 0, 130, 140, 56), lighter(PINK, 0.3), mirrored(fill(ellipse(25, 0, 12, 24), darker(PINK, 0.4))))


def ear(colour):
    return _toy(circle(0, 0, 100), colour, fill(circle(8, 8, 64), lighter(PINK, 0.4)), gloss=False)


def trunk():
    wrinkles = (stroke(path(d), darker(BLUE, 0.25), 5) for d in ("M74 -4L78 20", "M112 -16L126 4", "M134 -56L158 -48"))
    return tube(path("M0 0C110 30 150 -10 150 -90C150 -130 170 -146 200 -150"), BLUE, 66, LINE), wrinkles


def curly_tail():
    return tube(path("M70 30C10 44 -40 10 -24 -22C-10 -48 30 -30 14 0C0 24 -50 20 -66 -24"), PINK, 15, LINE)


def shell():
    spiral = curve(polar(8 + turn * 0.185, turn + 70) for turn in range(0, 1000, 20))
    return _toy(circle(0, 0, 200), PINK, stroke(spiral, VIOLET, 26))


def flukes():
    return _toy(path("M-44 110Q-40 50 -100 30Q-160 0 -150 -70Q-40 -70 0 -14Q40 -70 150 -70Q160 0 100 30Q40 50 44 110Z"),
                BLUE, gloss=(-104, -36))


def spout():
    return mirrored(tube(path("M0 100C0 -50 40 -100 96 -50"), WATER, 24, LINE),
                    flat(circle(112, -8, 14), WATER, LINE), flat(circle(56, 0, 10), WATER, LINE))


def bee_wings():
    wing = _toy(path("M0 0C-120 -110 -70 -230 0 -230C70 -230 120 -110 0 0Z"), lighter(GLASS, 0.4),
                stroke(line((0, -30), (0, -150)), WATER, 6))
    return rotate(-48, wing), rotate(6, wing)


def dragon_wing():
    ribs = (stroke(line((90, -170), end), darker(ORANGE, 0.2), 7) for end in ((-190, -110), (-130, 30), (-10, 130)))
    skin = path("M130 140Q190 -20 90 -170Q-70 -200 -210 -110Q-120 -80 -140 36Q-40 20 -20 140Q50 96 130 140Z")
    return _toy(skin, ORANGE, ribs, gloss=False)


def fire():
    flame = path("M0 0Q70 -80 190 -66L156 -32Q210 -30 250 4Q200 30 160 30L186 68Q70 80 0 0Z")
    return flat(flame, TANGERINE, LINE), place(fill(flame, YELLOW), 20, 0, 0.58)


def headlamp():
    return _toy(ellipse(0, 0, 36, 44), SILVER, gloss=False), _toy(ellipse(3, 0, 25, 33), lighter(YELLOW, 0.3), shade=0)


def porthole():
    return _toy(circle(0, 0, 56), GOLD, gloss=False), _toy(circle(0, 0, 38), GLASS)


def chequers():
    squares = (fill(rect(36 * at, 36 * (at % 2), 36, 36), CHARCOAL) for at in range(10))
    return _toy(rect(0, 0, 360, 72, 10), SNOW, squares, shade=0, gloss=False)


def tow_arm():
    return (stroke(line((-200, -150), (-200, 0)), CHARCOAL, 8),
            tube(path("M-200 0V30C-146 40 -156 110 -204 108Q-236 104 -240 72"), STEEL, 18, LINE),
            tube(line((0, 150), (-30, -10)), SILVER, 24, LINE),
            tube(line((150, 140), (-200, -150)), RED, 48, LINE),
            flat(circle(-200, -150, 34), YELLOW, LINE), flat(circle(-200, -150, 10), STEEL, LINE),
            _toy(rect(-40, 130, 240, 44, 14), STEEL, gloss=False))


def dustbin():
    ribs = (stroke(line((x, -30), (x * 0.85, 54)), STEEL, 6) for x in (-28, 0, 28))
    return (stroke(box(0, -74, 44, 30, 12), STEEL, 8),
            _toy(polygon([(-58, -56), (58, -56), (48, 76), (-48, 76)], 12), SILVER, ribs, gloss=False),
            _toy(box(0, -60, 136, 26, 12), STEEL, gloss=False))


def leaf():
    veins = stroke(path("M-90 90L50 -50M-30 30V-26M-30 30H26M10 -10V-52M10 -10H52"), darker(GREEN, 0.2), 7)
    return _toy(path("M-66 66C-120 -40 -20 -100 92 -92C100 20 40 120 -66 66Z"), LIME, gloss=False), veins


def milk():
    bottle = path("M-26 -84H26Q26 -50 52 -26V72Q52 90 34 90H-34Q-52 90 -52 72V-26Q-26 -50 -26 -84Z")
    label = fill(box(0, 26, 110, 62), BLUE), fill(circle(0, 26, 19), WHITE)
    return _toy(bottle, lighter(GLASS, 0.6), label, gloss=False), flat(box(0, -88, 64, 24, 8), RED, LINE)


def candle():
    stripes = (stroke(line((-30, y + 14), (30, y - 14)), SNOW, 13) for y in (24, 64, 104))
    flame = path("M0 -84Q50 -14 0 -6Q-50 -14 0 -84Z")
    return (_toy(rect(-21, 0, 42, 130, 8), BLUE, stripes, gloss=False, shade=0),
            flat(flame, ORANGE, LINE), place(fill(flame, YELLOW), 0, -10, 0.55))


def parts():
    yield from stickers({
        "mix-gear-headlamp": headlamp(),
        "mix-gear-tow": tow_arm(),
        "mix-gear-porthole": porthole(),
        "mix-gear-chequers": chequers(),
        "mix-gear-dustbin": dustbin(),
    }, Toolbar.MIX, order=9)
    yield from stickers({
        "mix-face-cheek": side_smile(),
        "mix-face-nose": nose(),
        "mix-face-snout": snout(),
        "mix-face-trunk": trunk(),
        "mix-beast-mouseear": ear(VIOLET),
        "mix-beast-bigear": ear(BLUE),
        "mix-beast-curl": curly_tail(),
        "mix-beast-shell": shell(),
        "mix-beast-flukes": flukes(),
        "mix-beast-spout": spout(),
        "mix-beast-beewings": bee_wings(),
        "mix-beast-dragonwing": dragon_wing(),
        "mix-beast-fire": fire(),
        "mix-beast-spot": flat(circle(0, 0, 50), CHARCOAL, LINE),
        "mix-beast-patch": flat(curve(((-50, -20), (0, -48), (52, -18), (36, 38), (-30, 42)), closed=True), BROWN,
                                LINE),
        "mix-fun-leaf": leaf(),
        "mix-fun-candle": candle(),
        "mix-food-milk": milk(),
    }, Toolbar.MIX2, order=9)
