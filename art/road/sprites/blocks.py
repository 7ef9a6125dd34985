"""The road blocks that the child places: toy bricks with a road on top."""

from art.kit import palette
from art.kit.look import flat, matt
from art.kit.palette import WHITE
from art.kit.shapes import box, circle, ellipse, line, polygon, rect
from art.kit.svg import centred, clip, fill, stroke
from art.road.sprites.ground import slab
from art.road.sprites.sprite import LANDSCAPE, Body, Layer, Sprite, centred_corners

APRON_DEPTH = 100
FINGER_REACH = 150
DECK = 30  # the road's thickness


def _with_aprons(profile):
    """Carries a sloping end on below the picture, so a block dropped a cell or two too high is still driven onto."""
    def apron(tip, inner):
        if tip[1] <= inner[1]:
            return tip
        share = APRON_DEPTH / (tip[1] - inner[1])
        return tip[0] + (tip[0] - inner[0]) * share, tip[1] + APRON_DEPTH

    return [apron(profile[0], profile[1]), *profile[1:-1], apron(profile[-1], profile[-2])]


def _closed(profile, bottom):
    """The outline under a profile whose left end is its lowest point."""
    return (*profile, (profile[-1][0], bottom)) if profile[-1][1] < bottom else tuple(profile)


def _touch_picture(shape):
    """Much fatter than the block: a bridge is thinner than a fingertip."""
    margin = 2 * FINGER_REACH + 8
    return centred(shape.width + margin, shape.height + margin,
                   fill(shape, WHITE), stroke(shape, WHITE, 2 * FINGER_REACH))


def _block(number, colour, heights, decorate, arched=False):
    """`heights` maps distances from the left end to the height of the road, which must bulge upwards."""
    width, height = max(heights), max(heights.values())
    profile = [(x - width / 2, height / 2 - up) for x, up in heights.items()]
    shape, road = polygon(_closed(profile, height / 2)), line(*profile)
    deck = (stroke(road, palette.outline_of(colour), 2 * DECK + 12), stroke(road, palette.ROAD, 2 * DECK),
            stroke(line(*((x, y + DECK * 0.58) for x, y in profile)), WHITE, 6, 0.9, dash=(40, 60)))
    drawing = matt(shape, colour, decorate(width, height), deck, shade=14, inside=True, outline=5)
    if arched:
        drawing = clip(box(0, 0, 2 * width, 3 * height) - _arch(height), drawing)
    body = Body((_closed(_with_aprons(profile), height / 2 + APRON_DEPTH),), group=LANDSCAPE)
    return Sprite(f"kuai-{number}", centred(width, height, drawing), body, touch=_touch_picture(shape))


def _rivets(width, height):
    return [flat(circle(x, height / 2 - 36, 15), palette.CREAM, 4)
            for x in range(-width // 2 + 300, width // 2 - 299, 100)]


def _chevrons(width, height):
    """They point the way up a ramp, and grow with it."""
    def chevron(share):
        x, size = width * (share - 0.5), height * share * 0.17
        y = height / 2 - (height * share - DECK) / 2
        return stroke(line((x - size / 2, y - size), (x + size / 2, y), (x - size / 2, y + size)), WHITE, size * 0.55)

    return [chevron(share) for share in (0.5, 0.68, 0.87)]


def _arch(height, spread=0):
    """The hump's opening, in which what it covers can still be seen."""
    return ellipse(0, height / 2, 250 + 3 * spread, 140 + spread)


def _rainbow(width, height):
    bands = {128: palette.ORANGE, 98: palette.YELLOW, 68: palette.LIME, 38: palette.BLUE, 8: palette.DARK_BLUE}
    return [fill(_arch(height, spread), colour) for spread, colour in bands.items()]


def _loose_block(width=400, height=100):
    """It falls soon after the car has touched it."""
    cracks = (line((-110, -50), (-84, -14), (-116, 12), (-92, 50)) + line((-84, -14), (-44, 2))
              + line((70, -50), (48, -18), (90, 8), (66, 50)) + line((90, 8), (134, -4)))
    shape = polygon(centred_corners(width, height), [4, 4, 30, 30])
    drawing = matt(shape, palette.SAND, fill(rect(-width / 2, -height / 2, width, DECK), palette.ROAD),
                   stroke(cracks, palette.BROWN, 8), inside=True, outline=5)
    body = Body((slab(-width / 2, width / 2, lambda x: -height / 2, height / 2),), density=4, group=LANDSCAPE)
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
