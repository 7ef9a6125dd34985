"""Things to eat."""

from art.kit.look import face, flat, highlight, matt, merged, toy
from art.kit.palette import (BLUE, BROWN, CREAM, GREEN, LEAF, LIME, ORANGE, PINK, RED, SAND, TANGERINE, TEAL, VIOLET,
                             WOOD, YELLOW, darker, lighter)
from art.kit.shapes import box, circle, ellipse, line, path, polygon
from art.kit.svg import fill, mirrored, place, rotate, stroke
from art.parts.registry import Toolbar
from art.parts.stickers.sticker import stickers


def cherry(x, y):
    return stroke(path(f"M{x} {y}Q{x} {y - 24} {x + 14} {y - 30}"), LEAF, 5), toy(circle(x, y, 15), RED, outline=5)


def scoop(y, radius, colour):
    frill = [circle(radius * share, y + radius * 0.62, radius * 0.34) for share in (-0.8, -0.27, 0.27, 0.8)]
    return merged([circle(0, y, radius), *frill], colour, 5, shade=8), highlight(-radius * 0.45, y - radius * 0.5, 11)


def ice_cream():
    waffle = mirrored([stroke(line((x, 0), (x + 90, 130)), darker(WOOD), 4) for x in range(-100, 50, 26)])
    return (matt(polygon([(-48, 14), (48, 14), (0, 136)], 12), WOOD, waffle),
            scoop(-70, 42, lighter(TEAL, 0.5)),
            scoop(-14, 52, PINK), face(0, -10, 70), cherry(0, -118))


def ice_lolly():
    bands = fill(box(0, -66, 100, 56), RED), fill(box(0, 44, 100, 52), LIME)
    return (matt(box(0, 76, 22, 64, 11), SAND),
            toy(polygon([(-44, -90), (44, -90), (44, 58), (-44, 58)], (44, 44, 12, 12)), YELLOW, bands),
            face(0, -10, 66))


def cupcake():
    pleats = [stroke(line((x, 0), (x * 0.75, 76)), darker(BLUE), 4) for x in (-36, -12, 12, 36)]
    icing = merged([box(0, 0, 136, 42, 21), box(0, -28, 102, 40, 20), box(0, -52, 60, 34, 17)], CREAM, 5, shade=7)
    sprinkles = [place(stroke(line((-4, 0), (4, 0)), colour, 5), x, y, angle=x * 3) for x, y, colour in (
        (-46, -2, RED), (-24, -30, TEAL), (4, -50, PINK), (28, -26, ORANGE), (46, 2, VIOLET), (0, -8, GREEN))]
    return (matt(polygon([(-60, 10), (60, 10), (44, 76), (-44, 76)], 10), BLUE, pleats), icing, sprinkles,
            cherry(0, -78))


def burger():
    seeds = [fill(ellipse(x, y, 6, 3.5), CREAM) for x, y in ((-6, -52), (24, -46), (44, -30), (6, -32), (-26, -28))]
    return (matt(box(0, 48, 148, 32, 15), WOOD), matt(box(0, 24, 160, 28, 14), BROWN),
            flat(polygon([(-70, 6), (70, 6), (20, 36)], 5), YELLOW, 4),
            merged([circle(x, -2, 13) for x in range(-70, 71, 20)], GREEN, 4),
            matt(path("M-76 -8C-76 -88 76 -88 76 -8Z"), WOOD, seeds))


def strawberry():
    pips = [fill(ellipse(x, y, 3, 5), YELLOW) for x, y in ((-42, -14), (42, -14), (-24, 34), (24, 34), (0, 50))]
    return (matt(path("M0 -46C80 -70 76 30 0 70C-76 30 -80 -70 0 -46Z"), RED, pips), face(0, 4, 66),
            flat(polygon([(0, -76), (12, -58), (44, -58), (22, -42), (24, -26), (0, -38), (-24, -26), (-22, -42),
                          (-44, -58), (-12, -58)], 4), GREEN, 5))


def carrot():
    leaves = [rotate(angle, matt(ellipse(-104, 0, 36, 14), GREEN, outline=5), about=(-66, 0))
              for angle in (-34, 34, 0)]
    creases = [stroke(line((x, y), (x, y * 0.3)), darker(TANGERINE), 5) for x, y in ((20, -30), (46, 26), (70, -20))]
    root = path("M-50 -38C0 -38 112 -14 112 0C112 14 0 38 -50 38C-88 38 -88 -38 -50 -38Z")
    return leaves, matt(root, TANGERINE, creases), face(-30, 0, 58)


def parts():
    return stickers({
        "new-icecream-20": ice_cream(),
        "new-food-6": ice_lolly(),
        "new-food-7": cupcake(),
        "mix-food-burger": burger(),
        "mix-food-strawberry": strawberry(),
        "mix-food-carrot": carrot(),
    }, Toolbar.MIX2)
