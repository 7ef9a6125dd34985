"""The home scene: its layout document and its buttons."""

import math
import random

from art.interface import mascot, scenery, symbols
from art.interface.brand import title
from art.interface.layout import CENTRE_X, TILE_PERIOD, TILE_WIDTH, Layout, band, group
from art.interface.widgets import button, put_all
from art.kit import palette
from art.kit.look import round_button
from art.kit.palette import GO, HILL_NEAR, WHITE
from art.kit.shapes import curve, path
from art.kit.svg import centred, fill, picture, place, stroke

TOP_BUTTON = {"disc": 228, "size": 310}

ROAD_Y = 2280
ROAD_WIDTH, ROAD_HEIGHT = 5120, 560
TOWN_TOP, TOWN_HEIGHT = 1280, 860

# The parade's cars roll on the outline of the road picture's near lane, moved 60 down. With its upper edge here, that
# is level with the flat floor on which they arrive: 130 below the picture's centre, less a tenth of its height.
ROAD_EDGE = 70 + 0.4 * ROAD_HEIGHT + 2
HUMP_HEIGHT, HUMP_LENGTH = 44, 1500
# The far lane sets the cars off from the town. A slit keeps it out of the outline, which is that of the largest patch.
FAR_LANE, SLIT = 180, 8

# Kind, x, y, size. Some lie beyond the canvas, for tall and wide screens.
CLOUD_PLACES = ((0, 130, 720, 0.6), (1, 1930, 620, 0.6), (3, 2350, 900, 0.5), (2, 1150, 130, 0.6),
                (2, -620, 640, 1), (0, 2720, 480, 1), (1, -1250, 1050, 0.8), (3, 3150, 1080, 0.8),
                (0, 520, -330, 0.9), (1, 1620, -480, 0.8))


def road():
    def course(depth):
        for x in range(-80, ROAD_WIDTH + 81, 80):
            along = min(abs(x - ROAD_WIDTH / 2) / HUMP_LENGTH, 0.5)
            yield x, ROAD_EDGE + depth - HUMP_HEIGHT * math.cos(math.pi * along) ** 2

    def strip(top, bottom, colour):
        upper, lower = curve(course(top)), curve(reversed(list(course(bottom))))
        return fill(path(f"{upper.d}L{lower.d[1:]}Z"), colour)

    return picture(ROAD_WIDTH, ROAD_HEIGHT,
                   strip(-FAR_LANE, -FAR_LANE / 2, palette.CREAM), strip(16 - FAR_LANE, -SLIT, palette.ROAD),
                   stroke(curve(course(-36)), palette.mix(palette.ROAD, WHITE, 0.6), 12, dash=(100, 90)),
                   strip(60, ROAD_HEIGHT, HILL_NEAR), strip(60, 142, palette.darker(HILL_NEAR, 0.08)),
                   strip(60, 128, palette.CREAM), strip(0, 110, palette.ROAD))


def town():
    far = scenery.Ridge(TILE_PERIOD, 290, (1, 70, 130), (2, 60, 20))
    middle = scenery.Ridge(TILE_PERIOD, 500, (1, 40, 300), (3, 26, 60))
    near = scenery.Ridge(TILE_PERIOD, 730, (2, 12, 0))
    pale = palette.mix(palette.LEAF, palette.HILL_FAR, 0.55)
    street = ((130, scenery.tree(fruit=palette.RED), 1.15), (380, scenery.house(palette.YELLOW, palette.RED), 1.15),
              (640, scenery.house(palette.PINK, palette.VIOLET, 2, flat_roof=True), 1.05), (800, scenery.fence(5), 1),
              (1090, scenery.tree(), 0.95), (1350, scenery.house(palette.BLUE, palette.TANGERINE, 2), 1.05),
              (1540, scenery.bush(), 1), (1730, scenery.house(palette.CREAM, palette.TEAL), 1.1),
              (1945, scenery.fir(), 1.1))
    return picture(
        TILE_WIDTH, TOWN_HEIGHT, far.land(palette.HILL_FAR, TOWN_HEIGHT),
        (far.stand(x, scenery.tree(pale), 0.42) for x in (110, 200, 560, 1880)),
        far.stand(1560, scenery.windmill(), 0.8),
        middle.land(palette.HILL_MIDDLE, TOWN_HEIGHT),
        (middle.stand(x, scenery.fir(pale), 0.55) for x in (250, 1240, 1600)),
        near.land(HILL_NEAR, TOWN_HEIGHT), (near.stand(x, thing, size, sink=40) for x, thing, size in street))


def meadow():
    chance = random.Random(3)
    petals = WHITE, palette.PINK, WHITE, palette.lighter(palette.VIOLET), palette.TANGERINE
    plants = (place(scenery.flower(petals[at // 2 % len(petals)]) if at % 2 else scenery.tuft(), 70 + at * 112,
                    chance.uniform(130, 270), chance.uniform(0.85, 1.1)) for at in range(18))
    return picture(TILE_WIDTH, 280, plants)


def start_button():
    """A big wheel with a green hub."""
    return centred(560, 560, mascot.wheel(0, 0, 264), round_button(GO, symbols.PLAY, 420).at(0, 3))


def write_layout(out):
    layout = Layout(out, "home")
    clouds = [layout.picture(f"yun{kind + 1}", scenery.cloud(kind)) for kind in range(len(scenery.CLOUDS))]
    flowers = layout.picture("meadow", meadow())
    layout.write(
        layout.layer(layout.picture("sky", scenery.sky()), CENTRE_X, 1366, bkg=1),
        layout.layer(layout.picture("sun", scenery.sun()), 270, 1180),
        group("yun", *(layout.layer(clouds[kind], x, y, f"yun-{at}", size)
                       for at, (kind, x, y, size) in enumerate(CLOUD_PLACES, 1)),
              layout.layer(layout.picture("balloon", scenery.balloon()), 1790, 1060)),
        layout.tiles(layout.picture("town", town()), TOWN_TOP),
        band("grass", HILL_NEAR, TOWN_TOP + TOWN_HEIGHT - 4, 2400),
        band("under-slit", palette.ROAD, ROAD_Y - 70, 120),
        layout.layer(layout.picture("road", road()), CENTRE_X, ROAD_Y),
        layout.tiles(flowers, 2440),
        layout.layer(layout.picture("pond", centred(880, 320, scenery.duck_pond())), 1240, 2960),
        layout.layer(flowers, CENTRE_X, 3320, "meadow-low", flipX=1),
        layout.layer(layout.picture("title", title()), CENTRE_X, 650, size=0.92),
        layout.layer(layout.picture("start", start_button()), CENTRE_X, 1400, button=1))


def bake(out):
    write_layout(out)
    put_all(out, "home", {
        "ui1-music-on": button(palette.PINK, symbols.NOTE, **TOP_BUTTON),
        "ui1-music-off": button(palette.GREY, symbols.NOTE_OFF, **TOP_BUTTON),
        "ui1-hualang-logo": button(palette.VIOLET, symbols.GARAGE, **TOP_BUTTON),
        "ui7-icon-7-1": button(palette.BLUE, symbols.GLOBE, **TOP_BUTTON),
        "ui1-i": button(palette.GREY, symbols.INFO, 200),
    })
