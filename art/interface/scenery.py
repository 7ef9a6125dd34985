"""The toy town. Things that stand are drawn with their foot on the origin."""

import math

from art.interface.widgets import studs
from art.kit import palette
from art.kit.look import face, flat, merged, toy
from art.kit.palette import WHITE
from art.kit.shapes import box, circle, curve, ellipse, line, path, polygon, rect
from art.kit.svg import around, centred, clip, fill, gradient, join, mirrored, move, picture, place, stroke

# Each cloud's lobes, as (x, height of the centre above the base, radius).
CLOUDS = (
    ((-210, 80, 80), (-90, 150, 125), (75, 125, 110), (205, 75, 75)),
    ((-150, 75, 75), (0, 130, 125), (150, 85, 85)),
    ((-270, 60, 60), (-160, 105, 90), (-10, 150, 115), (140, 110, 95), (260, 65, 65)),
    ((-120, 70, 70), (-20, 120, 90), (105, 80, 80)),
)


def cloud(kind, size=1):
    lobes = CLOUDS[kind % len(CLOUDS)]
    (left, _, left_radius), (right, _, right_radius) = lobes[0], lobes[-1]
    height = max(y + radius for _, y, radius in lobes)
    whole = sum((circle(x, -y, radius) for x, y, radius in lobes), rect(left, -90, right - left, 90))
    drawing = clip(whole, fill(whole, "#e2f2fd"), move(-6, -26, fill(whole, WHITE)))
    middle = (left - left_radius + right + right_radius) / 2
    return centred((right + right_radius - left + left_radius + 8) * size, (height + 8) * size,
                   place(move(-middle, height / 2, drawing), 0, 0, size))


def sky():
    tones = palette.SKY_HIGH, palette.SKY, palette.SKY_LOW, palette.SKY_LOW
    return picture(64, 64, gradient(rect(0, 0, 64, 64), *tones))


def sun():
    rays = around(12, fill(polygon([(-34, -140), (0, -222), (34, -140)], 18), palette.lighter(palette.GOLD, 0.25)))
    return centred(440, 440, rays, toy(circle(0, 0, 138), palette.lighter(palette.YELLOW, 0.15), outline=0),
                   face(0, 8, 190, laughing=True))


def balloon():
    envelope = path("M0 -190C170 -190 190 -10 46 104H-46C-190 -10 -170 -190 0 -190Z")
    stripes = [fill(ellipse(0, -30, 92, 190), palette.CREAM), fill(ellipse(0, -30, 36, 190), palette.PINK)]
    return centred(320, 410, mirrored(stroke(line((40, 104), (28, 156)), palette.BROWN, 5)),
                   toy(envelope, palette.PINK, stripes, gloss=(-92, -110), outline=5),
                   toy(rect(-38, 150, 76, 48, (6, 6, 18, 18)), palette.WOOD, gloss=False, outline=5))


class Ridge:
    """A rolling skyline that repeats every `period`. `waves` are (repeats in a period, height, phase in degrees)."""

    def __init__(self, period, level, *waves):
        self.period, self.level, self.waves = period, level, waves

    def y(self, x):
        return self.level - sum(height * math.sin(2 * math.pi * repeats * x / self.period + math.radians(phase))
                                for repeats, height, phase in self.waves)

    def land(self, colour, bottom):
        """Filled down to `bottom`, and a little wider than one period."""
        step = self.period / 32
        skyline = curve((at * step, self.y(at * step)) for at in range(-2, 35))
        shape = path(f"{skyline.d}V{bottom}H{skyline.left}Z")
        return fill(shape, palette.lighter(colour, 0.3)) + move(0, 14, fill(shape, colour))

    def stand(self, x, thing, size=1, sink=24):
        return place(thing, x, self.y(x) + sink, size)


def tree(colour=palette.LEAF, fruit=None):
    crown = [circle(-52, -140, 58), circle(0, -196, 68), circle(54, -142, 56), circle(0, -126, 56)]
    apples = fruit and [flat(circle(x, y, 12), fruit, 3) for x, y in ((-54, -140), (4, -206), (48, -150), (-2, -128))]
    return join(flat(rect(-15, -100, 30, 100, 8), palette.SOIL, 4), merged(crown, colour, 3, shade=18), apples)


def fir(colour=palette.mix(palette.LEAF, palette.TEAL, 0.4)):
    tiers = (toy(polygon([(0, top), (half, top + 120), (-half, top + 120)], 18), colour, gloss=False, outline=4)
             for top, half in ((-160, 84), (-215, 68), (-268, 52)))
    return join(flat(rect(-12, -50, 24, 50, 6), palette.SOIL, 4), tiers)


def bush(colour=palette.LEAF):
    return merged([circle(-46, -28, 32), circle(0, -44, 44), circle(48, -28, 32), box(0, -14, 110, 36, 16)],
                  colour, 3, shade=12)


def flower(colour):
    return join(stroke(path("M0 0Q-6 -30 0 -62"), palette.darker(palette.LEAF), 7),
                fill(path("M-2 -12Q8 -42 34 -36Q28 -10 -2 -12Z"), palette.darker(palette.LEAF, 0.08)),
                move(0, -74, around(5, fill(circle(0, -20, 15), colour)), flat(circle(0, 0, 12), palette.YELLOW, 3)))


def tuft(colour=palette.LEAF):
    return stroke(path("M-6 0Q-10 -18 -24 -28M0 0V-38M6 0Q10 -18 24 -28"), colour, 8)


def _window(x, y):
    return join(flat(box(x, y, 46, 50, 10), palette.SKY_LOW, 4),
                stroke(line((x, y - 24), (x, y + 24)) + line((x - 22, y), (x + 22, y)), palette.PANEL_EDGE, 4))


def house(wall, roof, floors=1, flat_roof=False):
    """A house of toy bricks, in pastel tones so that it does not look touchable."""
    wall, roof = palette.lighter(wall, 0.5), palette.lighter(roof, 0.22)
    top = -40 - 90 * floors
    if flat_roof:
        cover = [studs(-100, top - 30, 200, 3, roof, 16, 4),
                 toy(rect(-108, top - 30, 216, 40, 10), roof, gloss=False, outline=4)]
    else:
        cover = [flat(rect(44, top - 92, 30, 70, 6), palette.CREAM, 4),
                 toy(polygon([(-128, top + 10), (0, top - 112), (128, top + 10)], 20), roof, gloss=False, outline=4),
                 flat(circle(0, top - 36, 16), palette.SKY_LOW, 4)]
    upstairs = ([_window(-42, -68 - 90 * floor), _window(42, -68 - 90 * floor)] for floor in range(1, floors))
    return join(toy(rect(-96, top, 192, -top, 10), wall, gloss=False, outline=4, shade=14),
                flat(rect(-68, -88, 52, 88, (26, 26, 2, 2)), roof, 4), fill(circle(-28, -42, 4), WHITE),
                _window(42, -68), upstairs, cover)


def windmill():
    sail = flat(rect(4, -150, 38, 118, 8), WHITE, 4) + stroke(line((0, 0), (0, -150)), palette.SOIL, 8)
    return join(toy(polygon([(-62, 0), (-38, -210), (38, -210), (62, 0)], 10), palette.CREAM, gloss=False, outline=4),
                flat(path("M-46 -204C-46 -276 46 -276 46 -204Z"), palette.lighter(palette.RED), 4),
                flat(rect(-18, -56, 36, 56, (18, 18, 0, 0)), palette.WOOD, 4),
                place(around(4, sail), 0, -214, angle=28), flat(circle(0, -214, 12), palette.GOLD, 4))


def fence(posts):
    rails = (flat(rect(-14, y, 46 * (posts - 1) + 28, 11, 5), WHITE, 3) for y in (-52, -26))
    pickets = (flat(polygon([(x - 12, 0), (x - 12, -64), (x, -80), (x + 12, -64), (x + 12, 0)], 4), WHITE, 3)
               for x in range(0, 46 * posts, 46))
    return join(rails, pickets)


def duck_pond():
    duck = [toy(path("M-62 -46Q-34 -26 -6 -40H40C66 -10 40 14 -6 14S-66 -14 -62 -46Z"), palette.YELLOW, gloss=False,
                outline=4),
            flat(ellipse(62, -56, 17, 8), palette.TANGERINE, 3), flat(circle(26, -62, 30), palette.YELLOW, 4),
            fill(circle(35, -68, 5), palette.INK), stroke(path("M-26 -18Q-8 4 14 -16"), palette.GOLD, 6)]
    water = curve([(-400, 10), (-250, -100), (40, -110), (330, -80), (400, 40), (160, 120), (-200, 110)], closed=True)
    ripples = (stroke(line((x, y), (x + 70, y)), WHITE, 8, 0.55) for x, y in ((-300, 30), (190, -44), (-40, 74)))
    return join(stroke(water, palette.SAND, 36), fill(water, palette.WATER), ripples,
                place(duck, 110, 10, 1.1), place(duck, -50, 14, 0.62), place(duck, -160, 4, 0.62))
