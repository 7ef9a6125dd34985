"""The road blocks that the child places: toy bricks with a road on top."""

import math

from art.kit import palette
from art.kit.look import flat, matt
from art.kit.palette import WHITE
from art.kit.shapes import box, circle, line, path, polygon, rect
from art.kit.svg import centred, clip, fill, move, stroke
from art.road.sprites.sprite import GRID, LANDSCAPE, Body, Layer, Sprite, centred_corners, shifted

TOE_DEPTH, TOE_CELLS = 100, 2
FINGER_REACH = 150
DECK = 30  # the road's thickness


def _with_toes(profile):
    """Carries each low end on down into a toe, so that a block dropped a cell or two too high is still driven onto.

    A toe follows its end's slope, or is steeper where that would make it long. The picture shows it.
    """
    def toe(tip, inner):
        if tip[1] <= inner[1]:
            return []
        run = min(math.ceil(abs(tip[0] - inner[0]) * TOE_DEPTH / (tip[1] - inner[1]) / GRID), TOE_CELLS) * GRID
        return [(tip[0] + math.copysign(run, tip[0] - inner[0]), tip[1] + TOE_DEPTH)]

    return [*toe(profile[0], profile[1]), *profile, *toe(profile[-1], profile[-2])]


def _closed(profile, bottom):
    """The outline under a profile whose left end is its lowest point."""
    return (*profile, (profile[-1][0], bottom)) if profile[-1][1] < bottom else tuple(profile)


def _height_at(profile, x):
    (x1, y1), (x2, y2) = next((a, b) for a, b in zip(profile, profile[1:]) if a[0] <= x <= b[0])
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1)


def _around_the_arch(profile, bottom, arch, steps=12):
    """The body of an arched block in convex pieces: a solid one each side, and slices whose feet follow the arch.

    Both ends of the profile must be on the bottom.
    """
    across, down, y = arch
    xs = [across * math.cos(math.pi * (1 - at / steps)) for at in range(steps + 1)]

    def top(left, right):
        return [(left, _height_at(profile, left)), *((x, y) for x, y in profile if left < x < right),
                (right, _height_at(profile, right))]

    def foot(x):
        return y - down * math.sqrt(max(1 - (x / across) ** 2, 0))

    slices = [(*top(left, right), (right, foot(right)), (left, foot(left))) for left, right in zip(xs, xs[1:])]
    sides = ((*((x, y) for x, y in profile if x < -across), *top(-across, -across)[-1:], (-across, bottom)),
             ((across, bottom), *top(across, across)[:1], *((x, y) for x, y in profile if x > across)))
    return (sides[0], *slices, sides[1])


def _touch_picture(shape, across=0, down=0):
    """Much fatter than the block: a bridge is thinner than a fingertip. Centred as the block's picture is."""
    margin = 2 * FINGER_REACH + 8
    return centred(shape.width + margin, shape.height + margin,
                   move(-across, -down, fill(shape, WHITE), stroke(shape, WHITE, 2 * FINGER_REACH)))


def _block(number, colour, heights, decorate, arched=False):
    """`heights` maps distances from the left end to the height of the road, which must bulge upwards.

    The picture is cut round the block and its toes. Its `middle` is the block's, whose foot is on the road.
    """
    width, height = max(heights), max(heights.values())
    profile = [(x - width / 2, height / 2 - up) for x, up in heights.items()]
    toed = _with_toes(profile)
    left, right, bottom = toed[0][0], toed[-1][0], max(y for _, y in toed)
    across, down = (left + right) / 2, (bottom - height / 2) / 2
    outline = _closed(toed, bottom)
    shape, road = polygon(outline), line(*toed)
    deck = (stroke(road, palette.outline_of(colour), 2 * DECK + 12), stroke(road, palette.ROAD, 2 * DECK),
            stroke(line(*((x, y + DECK * 0.58) for x, y in profile)), WHITE, 6, 0.9, dash=(40, 60)))
    drawing = matt(shape, colour, decorate(width, height, bottom), deck, shade=14, inside=True, outline=5)
    polygons = (outline,)
    if arched:
        drawing = clip(box(0, 0, 2 * (right - left), 3 * bottom) - _arch(height, bottom), drawing)
        polygons = _around_the_arch(toed, bottom, (ARCH_ACROSS, ARCH_DOWN, height / 2))
    body = Body(shifted(polygons, -across, -down), group=LANDSCAPE)
    return Sprite(f"kuai-{number}", centred(right - left, bottom + height / 2, move(-across, -down, drawing)), body,
                  foot=height / 2 - down, touch=_touch_picture(shape, across, down), middle=-across)


def _rivets(width, height, bottom):
    return [flat(circle(x, height / 2 - 36, 15), palette.CREAM, 4)
            for x in range(-width // 2 + 300, width // 2 - 299, 100)]


def _chevrons(width, height, bottom):
    """They point the way up a ramp, and grow with it."""
    def chevron(share):
        x, size = width * (share - 0.5), height * share * 0.17
        y = height / 2 - (height * share - DECK) / 2
        return stroke(line((x - size / 2, y - size), (x + size / 2, y), (x - size / 2, y + size)), WHITE, size * 0.55)

    return [chevron(share) for share in (0.5, 0.68, 0.87)]


ARCH_ACROSS, ARCH_DOWN = 250, 140  # the radii of the hump's opening at the road


def _arch(height, bottom, spread=0):
    """The hump's opening, in which what it covers can still be seen: round at the top, and straight down to the foot."""
    across, down, y = ARCH_ACROSS + 3 * spread, ARCH_DOWN + spread, height / 2
    return path(f"M{-across} {bottom + 10}V{y}A{across} {down} 0 0 1 {across} {y}V{bottom + 10}Z")


def _rainbow(width, height, bottom):
    bands = {128: palette.ORANGE, 98: palette.YELLOW, 68: palette.LIME, 38: palette.BLUE, 8: palette.DARK_BLUE}
    return [fill(_arch(height, bottom, spread), colour) for spread, colour in bands.items()]


def _loose_block(width=400, height=100):
    """It falls soon after the car has touched it."""
    cracks = (line((-110, -50), (-84, -14), (-116, 12), (-92, 50)) + line((-84, -14), (-44, 2))
              + line((70, -50), (48, -18), (90, 8), (66, 50)) + line((90, 8), (134, -4)))
    shape = polygon(centred_corners(width, height), [4, 4, 30, 30])
    drawing = matt(shape, palette.SAND, fill(rect(-width / 2, -height / 2, width, DECK), palette.ROAD),
                   stroke(cracks, palette.BROWN, 8), inside=True, outline=5)
    # Its top corners are cut as far as the picture rounds them: a tail under the next block would be unseen.
    half, top, cut = width / 2, -height / 2, 4
    outline = (-half, top + cut), (-half + cut, top), (half - cut, top), (half, top + cut), (half, -top), (-half, -top)
    body = Body((outline,), density=4, group=LANDSCAPE)
    return Sprite("kuai-10", centred(width, height, drawing), body, foot=-height / 2, layer=Layer.MACHINES,
                  touch=_touch_picture(shape))


# The toolbar shrinks the icon of block 18 a little, and halves that of block 8, which would make a long bridge short.
BLOCKS = {
    "bridge": _block(1, palette.GREEN, {0: 0, 300: 65, 550: 100, 850: 100, 1100: 65, 1400: 0}, _rivets),
    "long-bridge": _block(9, palette.TEAL, {0: 0, 450: 95, 900: 150, 1500: 150, 1950: 95, 2400: 0}, _rivets),
    "ramp": _block(2, palette.GOLD, {0: 0, 900: 300}, _chevrons),
    "big-ramp": _block(18, palette.LIME, {0: 0, 1500: 500}, _chevrons),
    "hump": _block(3, palette.GREEN, {0: 0, 420: 210, 600: 278, 750: 300, 900: 278, 1080: 210, 1500: 0},
                   _rainbow, arched=True),
    "loose": _loose_block(),
}
