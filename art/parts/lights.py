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


# Outlines for the dashes that show where a light goes, in the pixels of its image: the lamp and its foot, no rays.
FOOT = "H174Q190 144 190 160V182Q190 190 182 190H18Q10 190 10 182V160Q10 144 26 144Z"  # from its top right corner
BEACON = "M32 144V92C32 -8 168 -8 168 92V144" + FOOT
LANTERN = "M61 144L51 72H36Q100 -4 164 72H149L139 144" + FOOT
BAR = ("M18 190Q10 190 10 182V160Q10 144 22 144V118Q22 62 78 62H322Q378 62 378 118V144"
       "Q390 144 390 160V182Q390 190 382 190Z")


def _headlamp_outline(mirrored=False):
    def x(value):
        return WIDTH - value if mirrored else value

    return (f"M{x(6)} 42H{x(40)}Q{x(50)} 42 {x(50)} 52H{x(62)}C{x(160)} 52 {x(160)} 178 {x(62)} 178H{x(50)}"
            f"Q{x(50)} 188 {x(40)} 188H{x(6)}Q{x(0)} 188 {x(0)} 182V48Q{x(0)} 42 {x(6)} 42Z")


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
        "light-red-2": (_beacon(RED), BEACON),
        "light-green-3": (_beacon(GREEN), BEACON),
        "light-blue-1": (_beacon(BLUE), BEACON),
        "light-yellow-7": (_headlamp(YELLOW), _headlamp_outline()),
        "light-yellow-6": (flip(_headlamp(ORANGE), about=WIDTH / 2), _headlamp_outline(mirrored=True)),
        "light-tail-8": (flip(_headlamp(RED), about=WIDTH / 2), _headlamp_outline(mirrored=True)),
        "light-orange-9": (_beacon(ORANGE), BEACON),
        "light-lantern-10": (_lantern(), LANTERN),
    }
    for name, (drawing, outline) in drawings.items():
        yield Part(f"equips-{name}", WIDTH, HEIGHT, drawing, Toolbar.LIGHTS, contour=outline)
    for name, colours in {"r+y-4": (RED, YELLOW), "r+y-5": (YELLOW, RED), "r+b-11": (RED, BLUE)}.items():
        yield Part(f"equips-light-{name}", 2 * WIDTH, HEIGHT, _light_bar(*colours), Toolbar.LIGHTS, contour=BAR)

    # What the lights of the oldest saved cars are converted to.
    for name, same_as in {"top-light-red": "light-red-2", "top-light-green": "light-green-3",
                          "front-light-yellow": "light-yellow-7", "back-light-yellow": "light-yellow-6"}.items():
        drawing, outline = drawings[same_as]
        yield Part(f"equips-{name}", WIDTH, HEIGHT, drawing, contour=outline)


def bake(out):
    _flashing("red", RED).bake_into(out)
    _flashing("green", GREEN).bake_into(out)
