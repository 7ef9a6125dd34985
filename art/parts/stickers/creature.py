"""Eyes, teeth, tails and wings, which make a creature of any car."""

from art.kit.look import eye, flat, grin, matt, merged, toy, tube
from art.kit.palette import (BLUE, BLUSH, GOLD, GREEN, INK, LIME, ORANGE, PINK, RED, SNOW, VIOLET, WHITE, YELLOW,
                             darker, lighter)
from art.kit.shapes import circle, ellipse, line, path, polar, polygon
from art.kit.svg import fill, mirrored, rotate, stroke
from art.parts.registry import Toolbar
from art.parts.stickers.sticker import stickers

AHEAD = (0.28, 0.05)


def lashed_eye():
    return ([stroke(line(polar(40, angle), polar(66, angle)), INK, 8) for angle in (-145, -115, -85)],
            eye(0, 0, 42, AHEAD))


def teeth():
    mouth = path("M-120 -44Q0 -24 124 -34C118 60 -70 84 -120 -44Z")
    upper = [fill(polygon([(x - 20, -50), (x + 20, -50), (x, 4)], 5), WHITE) for x in range(-78, 120, 36)]
    lower = [fill(polygon([(x - 18, 62), (x + 18, 62), (x, 12)], 5), WHITE) for x in range(-24, 70, 36)]
    return matt(mouth, darker(RED, 0.3), upper, lower, shade=0)


def spikes():
    return [matt(polygon([(x - 40, 30), (x - 8, 30 - height), (x + 40, 30)], (5, 18, 5)), ORANGE)
            for x, height in ((-105, 66), (105, 66), (-36, 96), (36, 96))]


def dragon_tail():
    plates = [flat(polygon([(x - 20, y + 26), (x + 6, y - 26), (x + 26, y + 32)], 7), ORANGE, 5)
              for x, y in ((-74, -42), (-26, -16), (26, -14))]
    dots = [fill(circle(x, y, 8), LIME) for x, y in ((-60, 10), (-20, 34), (22, 26))]
    return plates, matt(path("M60 -6C-20 10 -90 -10 -136 -76C-140 20 -60 84 60 78Z"), GREEN, dots)


def fish_tail():
    ribs = [stroke(line((30, y / 6), (-44, y)), lighter(BLUE), 7) for y in (-46, -16, 16, 46)]
    return matt(path("M70 -22C20 -24 0 -84 -76 -84C-76 -40 -56 -16 -46 0C-56 16 -76 40 -76 84C0 84 20 24 70 22Z"), BLUE,
                ribs)


def shark_fin():
    return toy(path("M-70 50C-44 10 -46 -30 -64 -66C10 -62 62 -10 78 50Z"), BLUE, gloss=(-10, -24))


def feathered_wing():
    feathers = [rotate(angle, matt(ellipse(-length / 2, 0, length / 2, 22), SNOW, outline=5))
                for angle, length in ((-8, 120), (12, 150), (32, 176), (52, 186))]
    return feathers, merged([circle(*polar(44, angle), 21) for angle in (165, 195, 225)] + [circle(-12, -8, 32)],
                            SNOW, 5)


def butterfly_wing():
    def lobe(angle, length, colour):
        shape = path(f"M0 0C-70 {-length * 0.5} -70 {-length} 0 {-length}C70 {-length} 70 {-length * 0.5} 0 0Z")
        return rotate(angle, matt(shape, colour, shade=0), flat(circle(0, -length * 0.7, 24), YELLOW, 4),
                      fill(circle(0, -length * 0.38, 11), WHITE))

    return lobe(-64, 150, VIOLET), lobe(-12, 196, PINK)


def horn():
    twists = [stroke(line((-40, y + 10), (40, y - 10)), PINK, 9) for y in (-34, -4, 26)]
    return rotate(24, matt(polygon([(0, -96), (30, 52), (-30, 52)], 12), GOLD, twists))


def rabbit_ears():
    return mirrored(rotate(12, matt(ellipse(26, -70, 26, 72), SNOW, fill(ellipse(26, -64, 12, 50), BLUSH))))


def cat_ears():
    ear = matt(path("M14 8Q40 -44 86 -62Q108 -10 90 34Z"), ORANGE,
               fill(path("M40 12Q54 -18 78 -32Q86 -4 78 26Z"), BLUSH), shade=0)
    return mirrored(ear), tube(path("M-96 38Q0 -22 96 38"), ORANGE, 14)


def feelers():
    return mirrored(stroke(path("M14 60Q16 -10 52 -36"), INK, 9), toy(circle(56, -42, 20), RED, outline=5))


def parts():
    return stickers({
        "mix-face-eye": eye(0, 0, 44, AHEAD),
        "mix-face-eyes": (eye(-38, 0, 40, AHEAD), eye(38, 0, 40, AHEAD)),
        "mix-face-lashes": lashed_eye(),
        "mix-face-smile": grin(0, 0, 140),
        "mix-face-teeth": teeth(),
        "mix-beast-spikes": spikes(),
        "mix-beast-tail": dragon_tail(),
        "mix-beast-fishtail": fish_tail(),
        "mix-beast-fin": shark_fin(),
        "mix-beast-wing": feathered_wing(),
        "mix-beast-butterfly": butterfly_wing(),
        "mix-beast-horn": horn(),
        "mix-beast-bunny": rabbit_ears(),
        "mix-beast-ears": cat_ears(),
        "mix-beast-feelers": feelers(),
    }, Toolbar.MIX2, order=-1)
