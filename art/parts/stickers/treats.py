"""Things to eat, and decorations."""

from art.kit.look import bead_eye, face, flat, highlight, merged, toy
from art.kit.palette import (BLUE, BROWN, CREAM, GOLD, GREEN, LEAF, LIME, ORANGE, PINK, RED, SAND, SNOW, STEEL, TANGERINE,
                             TEAL, VIOLET, WHITE, WOOD, YELLOW, darker, lighter)
from art.kit.shapes import arc, box, circle, ellipse, heart, line, path, polygon, star
from art.kit.svg import around, fill, mirrored, place, rotate, stroke
from art.parts.registry import Toolbar
from art.parts.stickers.machines import jet_flame
from art.parts.stickers.sticker import stickers


def cherry(x, y):
    return stroke(path(f"M{x} {y}Q{x} {y - 24} {x + 14} {y - 30}"), LEAF, 5), toy(circle(x, y, 15), RED, outline=5)


def scoop(y, radius, colour):
    frill = [circle(radius * share, y + radius * 0.62, radius * 0.34) for share in (-0.8, -0.27, 0.27, 0.8)]
    return merged([circle(0, y, radius), *frill], colour, 5, shade=8), highlight(-radius * 0.45, y - radius * 0.5, 11)


def ice_cream():
    waffle = mirrored([stroke(line((x, 0), (x + 90, 130)), darker(WOOD), 4) for x in range(-100, 50, 26)])
    return (toy(polygon([(-48, 14), (48, 14), (0, 136)], 12), WOOD, waffle, gloss=False), scoop(-70, 42, lighter(TEAL, 0.5)),
            scoop(-14, 52, PINK), face(0, -10, 70), cherry(0, -118))


def ice_lolly():
    bands = fill(box(0, -66, 100, 56), RED), fill(box(0, 44, 100, 52), LIME)
    return (toy(box(0, 76, 22, 64, 11), SAND, gloss=False),
            toy(polygon([(-44, -90), (44, -90), (44, 58), (-44, 58)], (44, 44, 12, 12)), YELLOW, bands), face(0, -10, 66))


def cupcake():
    pleats = [stroke(line((x, 0), (x * 0.75, 76)), darker(BLUE), 4) for x in (-36, -12, 12, 36)]
    icing = merged([box(0, 0, 136, 42, 21), box(0, -28, 102, 40, 20), box(0, -52, 60, 34, 17)], CREAM, 5, shade=7)
    sprinkles = [place(stroke(line((-4, 0), (4, 0)), colour, 5), x, y, angle=x * 3) for x, y, colour in (
        (-46, -2, RED), (-24, -30, TEAL), (4, -50, PINK), (28, -26, ORANGE), (46, 2, VIOLET), (0, -8, GREEN))]
    return toy(polygon([(-60, 10), (60, 10), (44, 76), (-44, 76)], 10), BLUE, pleats, gloss=False), icing, sprinkles, cherry(0, -78)


def burger():
    seeds = [fill(ellipse(x, y, 6, 3.5), CREAM) for x, y in ((-6, -52), (24, -46), (44, -30), (6, -32), (-26, -28))]
    return (toy(box(0, 48, 148, 32, 15), WOOD, gloss=False), toy(box(0, 24, 160, 28, 14), BROWN, gloss=False),
            flat(polygon([(-70, 6), (70, 6), (20, 36)], 5), YELLOW, 4),
            merged([circle(x, -2, 13) for x in range(-70, 71, 20)], GREEN, 4),
            toy(path("M-76 -8C-76 -88 76 -88 76 -8Z"), WOOD, seeds, gloss=False))


def strawberry():
    pips = [fill(ellipse(x, y, 3, 5), YELLOW) for x, y in ((-42, -14), (42, -14), (-24, 34), (24, 34), (0, 50))]
    return (toy(path("M0 -46C80 -70 76 30 0 70C-76 30 -80 -70 0 -46Z"), RED, pips, gloss=False), face(0, 4, 66),
            flat(polygon([(0, -76), (12, -58), (44, -58), (22, -42), (24, -26), (0, -38), (-24, -26), (-22, -42),
                          (-44, -58), (-12, -58)], 4), GREEN, 5))


def carrot():
    leaves = [rotate(angle, toy(ellipse(-104, 0, 36, 14), GREEN, gloss=False, outline=5), about=(-66, 0))
              for angle in (-34, 34, 0)]
    creases = [stroke(line((x, y), (x, y * 0.3)), darker(TANGERINE), 5) for x, y in ((20, -30), (46, 26), (70, -20))]
    return leaves, toy(path("M-50 -38C0 -38 112 -14 112 0C112 14 0 38 -50 38C-88 38 -88 -38 -50 -38Z"), TANGERINE, creases,
                       gloss=False), face(-30, 0, 58)


def flower():
    return around(6, toy(circle(0, -40, 26), SNOW, gloss=False, shade=0, outline=5)), flat(circle(0, 0, 30), YELLOW, 5), face(0, 0, 44)


def sun():
    return (around(10, flat(polygon([(-17, -46), (0, -86), (17, -46)], 7), ORANGE, 5)), toy(circle(0, 0, 52), YELLOW),
            face(0, 0, 76, laughing=True))


def moon():
    return (toy(path("M10 -66A66 66 0 1 0 64 26A52 52 0 0 1 10 -66Z"), YELLOW, gloss=False),
            rotate(30, face(-8, 36, 48)), flat(star(42, -26, 20), GOLD, 4))


def cloud(x=0, y=0, size=1):
    return place(merged([box(0, 20, 170, 56, 28), circle(-26, -10, 40), circle(30, -2, 32)], SNOW, 5, shade=9), x, y, size)


def rainbow():
    bands = [stroke(arc(0, 0, 100 - 14 * at, 180, 360), colour, 15, cap="butt")
             for at, colour in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE))]
    return bands, mirrored(cloud(74, 0, 0.56))


def lightning():
    return toy(polygon([(-6, -80), (46, -80), (16, -22), (52, -22), (-32, 88), (-8, 10), (-48, 10)], 7), YELLOW, gloss=(8, -56))


def crown():
    points = (-66, -40), (0, -58), (66, -40)
    return (toy(polygon([(-54, 44), points[0], (-28, -6), points[1], (28, -6), points[2], (54, 44)], 7), GOLD, gloss=False),
            [flat(circle(x, y, 10), GOLD, 5) for x, y in points], flat(circle(0, 18, 11), RED, 4),
            mirrored(flat(circle(33, 21, 7), BLUE, 4)))


def balloons():
    bunch = ((-50, -50, BLUE), (50, -46, YELLOW), (0, -92, RED))
    return ([stroke(path(f"M{x} {y + 40}Q{x * 0.7} 50 0 110"), STEEL, 4) for x, y, _ in bunch],
            [(flat(polygon([(x, y + 40), (x + 9, y + 56), (x - 9, y + 56)], 2), colour, 4),
              toy(ellipse(x, y, 38, 46), colour, outline=5)) for x, y, colour in bunch])


def present():
    ribbon = fill(box(0, 0, 24, 200), YELLOW)
    return (mirrored(flat(path("M0 -40C20 -96 74 -56 0 -40Z"), YELLOW, 5)), toy(box(0, 24, 108, 84, 8), VIOLET, ribbon, gloss=False),
            toy(box(0, -26, 126, 30, 8), VIOLET, ribbon, gloss=False))


def notes():
    return merged([polygon([(-24, -50), (54, -70), (54, -40), (-24, -20)], 5), box(-18, 0, 12, 80), box(48, -14, 12, 84),
                   ellipse(-36, 42, 24, 19), ellipse(30, 28, 24, 19)], VIOLET, 5)


def snowflake():
    arm = around(6, stroke(line((0, 0), (0, -60)) + line((-16, -52), (0, -34), (16, -52)), BLUE, 19))
    return arm, around(6, stroke(line((0, 0), (0, -60)) + line((-16, -52), (0, -34), (16, -52)), WHITE, 9))


def duckling():
    return (flat(ellipse(66, -28, 22, 10), TANGERINE, 5),
            merged([path("M-76 -14Q-40 8 0 -4H40C84 30 50 62 -4 62C-60 62 -80 30 -76 -14Z"), circle(22, -32, 38)], YELLOW, 5),
            flat(path("M-38 18Q0 8 14 24Q-8 52 -38 18Z"), GOLD, 4), bead_eye(32, -42, 7))


def parts():
    return stickers({
        "mix-fun-flames": jet_flame(0, 0, 1.4, (RED, ORANGE, YELLOW)), "mix-fun-lightning": lightning(),
        "paster-nil-22": (toy(star(0, 0, 76), YELLOW, gloss=False), face(0, 4, 58)),
        "mix-fun-heart": (toy(heart(0, 0, 64), RED), face(0, 0, 66)), "mix-fun-flower": flower(), "mix-fun-sun": sun(),
        "mix-fun-moon": moon(), "mix-fun-cloud": (cloud(), face(0, 12, 64)), "mix-fun-rainbow": rainbow(),
        "mix-fun-snowflake": snowflake(), "mix-fun-crown": crown(), "mix-fun-balloons": balloons(),
        "mix-fun-present": present(), "mix-fun-notes": notes(), "mix-fun-duck": duckling(),
        "new-icecream-20": ice_cream(), "new-food-6": ice_lolly(), "new-food-7": cupcake(), "mix-food-burger": burger(),
        "mix-food-strawberry": strawberry(), "mix-food-carrot": carrot(),
    }, Toolbar.MIX2)
