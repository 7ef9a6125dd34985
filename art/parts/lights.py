"""Lamps and beacons. They sit on the grid, so each fills whole cells and the strip above them, like a brick."""

from art.kit.look import matt, toy
from art.kit.measure import Box
from art.kit.palette import BLUE, GREEN, ORANGE, RED, SILVER, STEEL, WHITE, YELLOW, lighter
from art.kit.shapes import circle, ellipse, line, path, polar, rect
from art.kit.svg import fill, flip, glow, join, stroke
from art.parts.registry import Part, Toolbar
from art.puppets.motion import Animation, dim, shift, show, stretch
from art.puppets.rig import Piece, Puppet

WIDTH, HEIGHT = 200, 190
BULB = (100, 96)
DOME = path("M32 150V92C32 -8 168 -8 168 92V150Z")


def _foot(width=WIDTH):
    return matt(rect(10, 144, width - 20, 46, (16, 16, 8, 8)), SILVER, inside=True)


def _bulb(colour, x=BULB[0], y=BULB[1]):
    return fill(circle(x, y, 36), lighter(colour, 0.4)) + fill(circle(x, y, 20), lighter(colour, 0.8))


def _beacon(colour):
    return join(toy(DOME, colour, _bulb(colour), outline=7, shade=0, gloss=(68, 50)), _foot())


def _light_bar(left, right):
    def lamp(x, colour, corners):
        return toy(rect(x, 62, 156, 90, corners), colour, _bulb(colour, x + 78, 106), outline=7, shade=0)

    grille = (stroke(line((184, y), (216, y)), SILVER, 6) for y in (96, 112, 128))
    return join(lamp(22, left, (56, 6, 0, 0)), lamp(222, right, (6, 56, 0, 0)),
                matt(rect(170, 72, 60, 80, 8), STEEL, grille), _foot(2 * WIDTH))


def _headlamp(colour):
    """It is fixed by its left side and shines to the right."""
    rays = (stroke(line(polar(104, angle, 54, 115), polar(132, angle, 54, 115)), colour, 13) for angle in (-27, 0, 27))
    return join(matt(path("M40 52H62C160 52 160 178 62 178H40Z"), colour, _bulb(colour, 76, 115), outline=7),
                matt(rect(0, 42, 50, 146, (6, 18, 18, 6)), SILVER, inside=True), rays)


def _lantern():
    return join(stroke(circle(100, 26, 17), STEEL, 9),
                matt(path("M50 64H150L138 150H62Z"), YELLOW, _bulb(YELLOW, 100, 108), outline=7),
                toy(path("M36 72Q100 -4 164 72Z"), RED, outline=7), _foot())


def _flashing(word, colour):
    rays = [stroke(line(polar(104, angle, *BULB), polar(150, angle, *BULB)), lighter(colour, 0.2), 18)
            for angle in range(-170, 0, 40)]
    pieces = (
        Piece("halo", glow(circle(*BULB, 220), (colour, 0.9), (colour, 0.4), (colour, 0)), BULB, hidden=True),
        Piece("beacon", _beacon(colour), box=Box(0, 0, WIDTH, HEIGHT)),
        Piece("beam", glow(ellipse(*BULB, 50, 58), (WHITE, 1), (WHITE, 0.85), (WHITE, 0)), BULB, hidden=True),
        Piece("rays", rays, BULB, hidden=True))
    return Puppet(f"light/{word}", pieces, (Animation(
        "animation", 0.7, *(show(name, [name]) for name in ("halo", "beam", "rays")),
        stretch("halo", [0.4, 1.15, 0.4]), dim("halo", [0, 1, 0]),
        shift("beam", [(-42, 0), (42, 0)], "linear"), stretch("beam", [(0.2, 0.8), 1.1, (0.2, 0.8)]),
        stretch("rays", [0.75, 1.3], "out"), dim("rays", [0, 1, 1, 0])),))


def parts():
    drawings = {
        "light-red-2": _beacon(RED),
        "light-green-3": _beacon(GREEN),
        "light-blue-1": _beacon(BLUE),
        "light-yellow-7": _headlamp(YELLOW),
        "light-yellow-6": flip(_headlamp(ORANGE), about=WIDTH / 2),
        "light-tail-8": flip(_headlamp(RED), about=WIDTH / 2),
        "light-orange-9": _beacon(ORANGE),
        "light-lantern-10": _lantern(),
    }
    for name, drawing in drawings.items():
        yield Part(f"equips-{name}", WIDTH, HEIGHT, drawing, Toolbar.LIGHTS)
    for name, colours in {"r+y-4": (RED, YELLOW), "r+y-5": (YELLOW, RED), "r+b-11": (RED, BLUE)}.items():
        yield Part(f"equips-light-{name}", 2 * WIDTH, HEIGHT, _light_bar(*colours), Toolbar.LIGHTS)

    # What the lights of the oldest saved cars are converted to.
    for name, same_as in {"top-light-red": "light-red-2", "top-light-green": "light-green-3",
                          "front-light-yellow": "light-yellow-7", "back-light-yellow": "light-yellow-6"}.items():
        yield Part(f"equips-{name}", WIDTH, HEIGHT, drawings[same_as])


def bake(out):
    _flashing("red", RED).bake_into(out)
    _flashing("green", GREEN).bake_into(out)
