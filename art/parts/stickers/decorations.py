"""Stars, weather and party things."""

from art.kit.look import bead_eye, face, flat, matt, merged, toy
from art.kit.palette import BLUE, GOLD, GREEN, ORANGE, RED, SNOW, STEEL, TANGERINE, VIOLET, WHITE, YELLOW
from art.kit.shapes import arc, box, circle, ellipse, heart, line, path, polygon, star
from art.kit.svg import around, fill, mirrored, place, rotate, stroke
from art.parts.registry import Toolbar
from art.parts.stickers.machines import jet_flame
from art.parts.stickers.sticker import stickers


def flower():
    return (around(6, matt(circle(0, -40, 26), SNOW, shade=0, outline=5)),
            flat(circle(0, 0, 30), YELLOW, 5), face(0, 0, 44))


def sun():
    return (around(10, flat(polygon([(-17, -46), (0, -86), (17, -46)], 7), ORANGE, 5)), toy(circle(0, 0, 52), YELLOW),
            face(0, 0, 76, laughing=True))


def moon():
    return (matt(path("M10 -66A66 66 0 1 0 64 26A52 52 0 0 1 10 -66Z"), YELLOW),
            rotate(30, face(-8, 36, 48)), flat(star(42, -26, 20), GOLD, 4))


def cloud(x=0, y=0, size=1):
    puffs = [box(0, 20, 170, 56, 28), circle(-26, -10, 40), circle(30, -2, 32)]
    return place(merged(puffs, SNOW, 5, shade=9), x, y, size)


def rainbow():
    bands = [stroke(arc(0, 0, 100 - 14 * at, 180, 360), colour, 15, cap="butt")
             for at, colour in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE))]
    return bands, mirrored(cloud(74, 0, 0.56))


def lightning():
    return toy(polygon([(-6, -80), (46, -80), (16, -22), (52, -22), (-32, 88), (-8, 10), (-48, 10)], 7), YELLOW,
               gloss=(8, -56))


def crown():
    points = (-66, -40), (0, -58), (66, -40)
    return (matt(polygon([(-54, 44), points[0], (-28, -6), points[1], (28, -6), points[2], (54, 44)], 7), GOLD),
            [flat(circle(x, y, 10), GOLD, 5) for x, y in points], flat(circle(0, 18, 11), RED, 4),
            mirrored(flat(circle(33, 21, 7), BLUE, 4)))


def balloons():
    bunch = ((-50, -50, BLUE), (50, -46, YELLOW), (0, -92, RED))
    return ([stroke(path(f"M{x} {y + 40}Q{x * 0.7} 50 0 110"), STEEL, 4) for x, y, _ in bunch],
            [(flat(polygon([(x, y + 40), (x + 9, y + 56), (x - 9, y + 56)], 2), colour, 4),
              toy(ellipse(x, y, 38, 46), colour, outline=5)) for x, y, colour in bunch])


def present():
    ribbon = fill(box(0, 0, 24, 200), YELLOW)
    return (mirrored(flat(path("M0 -40C20 -96 74 -56 0 -40Z"), YELLOW, 5)),
            matt(box(0, 24, 108, 84, 8), VIOLET, ribbon),
            matt(box(0, -26, 126, 30, 8), VIOLET, ribbon))


def notes():
    return merged([polygon([(-24, -50), (54, -70), (54, -40), (-24, -20)], 5), box(-18, 0, 12, 80),
                   box(48, -14, 12, 84), ellipse(-36, 42, 24, 19), ellipse(30, 28, 24, 19)], VIOLET, 5)


def snowflake():
    arm = line((0, 0), (0, -60)) + line((-16, -52), (0, -34), (16, -52))
    return around(6, stroke(arm, BLUE, 19)), around(6, stroke(arm, WHITE, 9))


def duckling():
    return (flat(ellipse(66, -28, 22, 10), TANGERINE, 5),
            merged([path("M-76 -14Q-40 8 0 -4H40C84 30 50 62 -4 62C-60 62 -80 30 -76 -14Z"), circle(22, -32, 38)],
                   YELLOW, 5),
            flat(path("M-38 18Q0 8 14 24Q-8 52 -38 18Z"), GOLD, 4), bead_eye(32, -42, 7))


def parts():
    return stickers({
        "mix-fun-flames": jet_flame(0, 0, 1.4, (RED, ORANGE, YELLOW)),
        "mix-fun-lightning": lightning(),
        "paster-nil-22": (matt(star(0, 0, 76), YELLOW), face(0, 4, 58)),
        "mix-fun-heart": (toy(heart(0, 0, 64), RED), face(0, 0, 66)),
        "mix-fun-flower": flower(),
        "mix-fun-sun": sun(),
        "mix-fun-moon": moon(),
        "mix-fun-cloud": (cloud(), face(0, 12, 64)),
        "mix-fun-rainbow": rainbow(),
        "mix-fun-snowflake": snowflake(),
        "mix-fun-crown": crown(),
        "mix-fun-balloons": balloons(),
        "mix-fun-present": present(),
        "mix-fun-notes": notes(),
        "mix-fun-duck": duckling(),
    }, Toolbar.MIX2)
