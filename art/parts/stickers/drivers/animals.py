"""Animals that drive."""

from art.kit.look import grin, merged, smile
from art.kit.palette import (BLUE, BLUSH, BROWN, CHARCOAL, CREAM, DARK_BLUE, GOLD, GREEN, GREY, INK, LEAF, LIME, ORANGE,
                             PINK, RED, SAND, SNOW, TANGERINE, TEAL, VIOLET, WHITE, WOOD, YELLOW, darker, lighter,
                             outline_of)
from art.kit.shapes import box, circle, ellipse, heart, line, path, polar, polygon, star
from art.kit.svg import fill, join, mirrored, rotate, stroke
from art.parts.stickers.drivers.driver import EDGE, HEAD, Driver, blob, cheeks, spot


def snout(nose=INK, y=14, laughing=True):
    mouth = grin(0, y + 14, 26) if laughing else None
    return join(mouth, mirrored(stroke(path(f"M0 {y}V{y + 8}Q10 {y + 20} 20 {y + 9}"), INK, 3.5)),
                fill(polygon([(-14, y - 8), (14, y - 8), (0, y + 9)], 9), nose),
                fill(ellipse(-3, y - 4, 4, 2), WHITE, 0.7))


def round_ear(colour, inner, x=46, y=-44, radius=21):
    return blob(circle(x, y, radius), colour) + fill(circle(x, y, radius * 0.52), inner)


def pointed_ear(colour, inner):
    return (blob(polygon([(12, -46), (58, -92), (62, -16)], 12), colour)
            + fill(polygon([(28, -44), (51, -70), (53, -30)], 6), inner))


def stripes(colour):
    return [fill(box(0, y, 120, 10), colour) for y in (72, 94, 116)]


MUZZLE = ellipse(0, 26, 33, 25)
WHISKERS = mirrored(stroke(line((46, 16), (76, 10)) + line((46, 25), (75, 30)), INK, 3))


def dog():
    ear = blob(path("M30 -50C70 -66 98 -20 92 14C88 40 58 34 54 4Z"), BROWN)
    head = blob(HEAD, SAND, fill(ellipse(27, -12, 25, 28), WOOD), fill(MUZZLE, CREAM)), cheeks(45, 22), snout()
    return Driver(head, SAND, RED, spot(circle(0, 74, 10), GOLD), ear)


def lion():
    mane = merged([circle(*polar(66, at * 30, 0, -6), 22) for at in range(12)] + [circle(0, -6, 66)], TANGERINE, EDGE)
    head = blob(ellipse(0, 0, 58, 52), GOLD, fill(MUZZLE, CREAM)), cheeks(41, 16), snout(BROWN)
    return Driver(head, GOLD, TEAL, fill(star(0, 100, 16), WHITE), round_ear(GOLD, TANGERINE, 42, -42, 17), behind=mane)


def tiger():
    marks = mirrored(fill(polygon(corners, 2), INK) for corners in (
        [(70, -14), (42, -2), (70, 2)], [(70, 10), (44, 16), (66, 26)], [(12, -58), (18, -36), (28, -56)],
        [(-7, -60), (0, -28), (7, -60)]))
    return Driver((blob(HEAD, ORANGE, marks, fill(ellipse(0, 32, 40, 28), SNOW)), snout(darker(PINK))), ORANGE,
                  DARK_BLUE, stripes(WHITE), round_ear(ORANGE, SNOW))


def wolf():
    skull = path("M0 -54C36 -54 56 -34 62 -6L80 12L64 18L72 34L50 38Q30 58 0 58Q-30 58 -50 38L-72 34L-64 18L-80 12"
                 "L-62 -6C-56 -34 -36 -54 0 -54Z")
    mask = mirrored(fill(path("M-1 2Q14 2 18 8Q50 0 84 20V64H-1Z"), SNOW))
    fangs = mirrored(fill(polygon([(5, 30), (13, 28), (9, 39)], 1), WHITE))
    return Driver((blob(skull, GREY, mask), cheeks(44, 24), snout(), fangs), GREY, VIOLET,
                  fill(circle(0, 90, 17), YELLOW) + fill(circle(9, 84, 14), VIOLET), pointed_ear(GREY, BLUSH),
                  eyes=(25, -12, 14))


def frog():
    head = (merged([ellipse(0, 8, 70, 46), circle(-34, -34, 27), circle(34, -34, 27)], LIME, EDGE, shade=10),
            cheeks(50, 10), grin(0, 10, 58), mirrored(fill(circle(7, -3, 2.5), outline_of(LIME))))
    bow = mirrored(spot(polygon([(0, 70), (24, 58), (24, 82)], 4), RED)), spot(circle(0, 70, 6), RED)
    return Driver(head, LIME, YELLOW, bow, eyes=(34, -35, 17))


def crocodile():
    teeth = [fill(polygon([(x - 8, 22), (x + 8, 22), (x, 41)], 2), WHITE) for x in range(0, 81, 20)]
    skull = [ellipse(-4, -4, 54, 40), circle(-22, -38, 24), circle(22, -38, 24), box(40, 3, 140, 46, 22),
             circle(92, -18, 13), circle(72, -18, 11)]
    head = ([spot(polygon([(x, y - 14), (x - 20, y), (x, y + 14)], 4), darker(LEAF))
             for x, y in ((-48, -22), (-54, 2))],
            blob(path("M-46 10H96C116 76 -46 84 -46 10Z"), LEAF),
            fill(path("M-26 20H92C92 58 -10 66 -26 20Z"), darker(RED, 0.5)), fill(ellipse(30, 46, 22, 6), BLUSH), teeth,
            merged(skull, LEAF, EDGE), fill(ellipse(-34, 6, 11, 8), BLUSH, 0.8),
            [fill(circle(x, -19, 4), outline_of(LEAF)) for x in (72, 93)],
            [fill(circle(x, y, 4), darker(LEAF)) for x, y in ((30, 2), (46, 8), (58, 0))])
    return Driver(head, LEAF, ORANGE, stripes(CREAM), eyes=(22, -39, 15))


def rabbit():
    ear = rotate(12, blob(ellipse(26, -84, 19, 48), SNOW), fill(ellipse(26, -82, 9, 34), BLUSH), about=(26, -40))
    head = blob(HEAD, SNOW), cheeks(), spot(box(0, 35, 16, 17, 4), WHITE), snout(darker(PINK), laughing=False)
    return Driver(head, SNOW, PINK, fill(heart(0, 90, 16), WHITE), ear, (26, -40))


def monkey():
    face = fill(circle(-22, -8, 27) + circle(22, -8, 27) + ellipse(0, 24, 46, 28), SAND)
    head = (stroke(path("M0 -54Q-4 -72 12 -72"), BROWN, 9), blob(HEAD, BROWN, face), grin(0, 21, 38),
            mirrored(fill(circle(5, 13, 2.5), BROWN)))
    return Driver(head, SAND, GREEN, stripes(YELLOW), round_ear(BROWN, SAND, 66, 0), (56, 0), eyes=(21, -8, 13))


def panda():
    patch = mirrored(rotate(-25, fill(ellipse(26, -6, 20, 25), CHARCOAL), about=(26, -6)))
    return Driver((blob(HEAD, SNOW, patch), cheeks(45, 26), snout(y=16)), CHARCOAL, LIME, None,
                  round_ear(CHARCOAL, CHARCOAL), eyes=(25, -8, 12))


def pig():
    skin = lighter(PINK, 0.35)
    head = (blob(HEAD, skin), cheeks(46, 14), smile(0, 36, 34), spot(ellipse(0, 16, 22, 15), PINK),
            mirrored(fill(ellipse(8, 16, 3.5, 6), outline_of(PINK))))
    return Driver(head, skin, BLUE, fill(star(-4, 94, 16), YELLOW),
                  blob(path("M22 -48Q50 -84 74 -64Q78 -36 54 -24Z"), PINK), eyes=(26, -14, 13))


def cat():
    fur = lighter(VIOLET, 0.4)
    marks = [stroke(line((x, -58), (x * 0.8, -38)), VIOLET, 6) for x in (-14, 0, 14)]
    head = blob(HEAD, fur, marks, fill(MUZZLE, SNOW)), snout(darker(PINK), laughing=False), WHISKERS
    return Driver(head, fur, YELLOW, spot(circle(0, 72, 9), RED), pointed_ear(fur, BLUSH))


def penguin():
    face = fill(circle(-22, -2, 30) + circle(22, -2, 30) + ellipse(0, 26, 48, 28), SNOW)
    head = blob(HEAD, CHARCOAL, face), cheeks(38, 22), spot(polygon([(-18, 14), (0, 7), (18, 14), (0, 35)], 6), ORANGE)
    scarf = fill(ellipse(0, 104, 30, 44), SNOW), spot(box(-16, 82, 18, 44, 5), RED), spot(box(0, 58, 90, 20, 8), RED)
    return Driver(head, CHARCOAL, CHARCOAL, scarf, eyes=(23, -6, 13))


def elephant():
    hide = lighter(DARK_BLUE, 0.55)
    trunk = path("M0 12C0 54 44 62 54 34")
    head = (blob(ellipse(0, 0, 56, 54), hide), cheeks(38, 16), stroke(trunk, outline_of(hide), 32),
            fill(circle(0, 8, 19), hide), stroke(trunk, hide, 23))
    ear = blob(ellipse(66, -8, 36, 46), hide), fill(ellipse(68, -8, 21, 30), BLUSH)
    return Driver(head, hide, TANGERINE, None, ear, (44, -8), eyes=(23, -13, 13))


# The game brings these to life; it knows them by name.
ANIMATED = {"dog": dog, "lion": lion, "frog": frog, "tiger": tiger, "cayman": crocodile, "wolf": wolf}
STILL = {"rabbit": rabbit, "monkey": monkey, "panda": panda, "pig": pig, "cat": cat, "penguin": penguin,
         "elephant": elephant}


def parts():
    for word, draw in (ANIMATED | STILL).items():
        yield draw().sticker(f"character-animal-{word}", order=0 if word in ANIMATED else 1)


def bake(out):
    for word, draw in ANIMATED.items():
        draw().puppet(word).bake_into(out)
