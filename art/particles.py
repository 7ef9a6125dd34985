"""The pictures of particles: smoke, bubbles, spray and the weather. Those that the game tints are white."""

from art.kit.look import highlight, merged
from art.kit.palette import BLUE, GREEN, PINK, SILVER, WATER, WHITE, YELLOW, darker, lighter
from art.kit.shapes import arc, circle, ellipse, line, path, polar, rect
from art.kit.svg import centred, fill, glow, gradient, picture, place, stroke

FOLDER = "assets/images/scene/particle"
DROP = path("M0 -26C8 -10 18 0 18 10A18 18 0 0 1 -18 10C-18 0 -8 -10 0 -26Z")

# Each bolt's trunk and branch.
BOLTS = (
    ([(34, 4), (22, 36), (40, 48), (22, 86), (36, 94), (26, 122)], [(40, 48), (52, 66), (48, 82)]),
    ([(28, 4), (42, 30), (24, 54), (42, 78), (34, 122)], [(24, 54), (12, 72), (16, 90)]),
    ([(32, 4), (24, 28), (38, 40), (28, 68), (46, 84), (42, 120)], [(28, 68), (14, 88), (18, 108)]),
)


def puff(colour, lobes):
    ring = [circle(*polar(32, 360 * at / lobes), 27 - 3 * (at % 2)) for at in range(lobes)]
    return centred(128, 128, merged([*ring, circle(0, 0, 34)], colour, 2, shade=9))


def mist():
    return centred(256, 256, (glow(circle(*polar(44, angle), 82), (WHITE, 0.6), (WHITE, 0.3), (WHITE, 0))
                              for angle in range(0, 360, 72)))


def bubble(colour):
    skin = circle(0, 0, 48)
    return centred(128, 128, glow(skin, (colour, 0.15), (colour, 0.3), (colour, 0.75)), stroke(skin, darker(colour), 4),
                   highlight(-18, -22, 14, opacity=0.95), stroke(arc(0, 0, 35, 20, 70), WHITE, 5, 0.8))


def spray():
    return centred(128, 128, (place([fill(DROP, lighter(WATER, tint)), highlight(-7, 6, 5, -70)], x, y, size, angle)
                              for x, y, size, angle, tint in ((0, 14, 1.5, 0, 0.2), (-40, -18, 0.9, 24, 0.5),
                                                              (40, -24, 0.8, -24, 0.5))))


def drop_on_glass(across, down):
    bead = ellipse(0, 0, across, down)
    return centred(64, 64, glow(bead, (WHITE, 0.2), (lighter(WATER), 0.8)), stroke(bead, WHITE, 2),
                   highlight(-across * 0.35, -down * 0.4, across * 0.3, opacity=0.95))


def lightning(trunk, branch):
    bolt = line(*trunk) + line(*branch)
    return picture(64, 128, stroke(bolt, WHITE, 8, 0.25), stroke(bolt, WHITE, 3))


def bake(out):
    pictures = {"equips-yan-1": puff(SILVER, 6), "equips-yan-2": puff(WHITE, 5), "smoke3": mist(), "water_ps1": spray(),
                "flash2": picture(64, 64, gradient(rect(0, 0, 64, 64), (WHITE, 0.6), (WHITE, 0.1)))}
    pictures |= {f"equips-qipao-{number}": bubble(colour)
                 for number, colour in enumerate((BLUE, PINK, YELLOW, GREEN), 1)}
    pictures |= {f"drops{number}": drop_on_glass(*radii)
                 for number, radii in enumerate(((24, 26), (17, 27), (14, 14)), 1)}
    pictures |= {f"lightning{number}": lightning(*bolt) for number, bolt in enumerate(BOLTS, 1)}
    for name, drawn in pictures.items():
        out.picture(f"{FOLDER}/{name}.png", drawn)
