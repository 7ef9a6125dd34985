"""The worlds of the build levels. Each has its own ground, water, hills, roadside and finds under the one sky.

Things that stand are drawn with their foot on the origin.
"""

from dataclasses import dataclass

from art.interface import scenery as town
from art.kit import palette
from art.kit.look import bead_eye, face, flat, matt, merged, toy, tube
from art.kit.palette import WHITE
from art.kit.shapes import box, circle, curve, ellipse, line, path, polygon, rect, star, wedge
from art.kit.svg import fill, place, stroke
from art.road.game.worlds import WORLDS as ROAD_WORLDS
from art.road.sprites import scenery
from art.road.sprites.ground import MEADOW, Land
from art.road.sprites.marks import HEDGE, hedge
from art.road.sprites.scenery import _buried, hills, scenery_sprite, stones
from art.road.sprites.sprite import Sprite


@dataclass(frozen=True)
class World:
    name: str
    land: Land
    hills: Sprite
    roadside: tuple
    stones: tuple
    finds: tuple
    hedge: Sprite = HEDGE  # at the level's left end


# The beach.

def _palm():
    trunk = (tube(path("M0 0Q-10 -150 24 -300"), palette.WOOD, 34, 4),
             (stroke(line((x - 16, y), (x + 16, y - 6)), palette.darker(palette.WOOD, 0.2), 5)
              for x, y in ((-5, -60), (-4, -120), (4, -180), (14, -240))))
    frond = path("M0 0Q70 -60 170 -10Q90 -30 0 0Z")
    fronds = (place(flat(frond, palette.LEAF, 4), 24, -300, 1, angle) for angle in (-20, 20, 160, 200, 250, 300))
    nuts = (flat(circle(x, y, 18), palette.BROWN, 4) for x, y in ((10, -284), (38, -280), (24, -268)))
    return trunk, fronds, nuts


def _parasol():
    canopy = path("M-150 -250Q0 -380 150 -250Z")
    stripes = [fill(wedge(0, -250, 170, angle, angle + 22), palette.RED) for angle in range(180, 360, 44)]
    return (stroke(line((0, 0), (0, -300)), palette.SILVER, 10),
            toy(canopy, WHITE, stripes, gloss=False, outline=4),
            flat(circle(0, -318, 12), palette.RED, 3))


def _sandcastle():
    sand = palette.darker(palette.SAND, 0.05)
    towers = [rect(-110, -170, 70, 170, 6), rect(40, -170, 70, 170, 6), rect(-60, -120, 120, 120, 6)]
    merlons = [rect(x, -196, 22, 30, 4) for x in (-110, -86, -62, 40, 64, 88)]
    return (stroke(line((75, -196), (75, -260)), palette.BROWN, 5),
            fill(polygon([(77, -260), (120, -246), (77, -232)], 3), palette.RED),
            merged([*towers, *merlons], sand, 4, shade=14),
            flat(rect(-20, -60, 40, 60, (20, 20, 0, 0)), palette.darker(sand, 0.35), 3),
            (fill(circle(x, y, 6), palette.lighter(sand, 0.5)) for x, y in ((-90, -100), (70, -110), (0, -30))))


def _starfish():
    return flat(star(0, 0, 48, 5, 0.5), palette.ORANGE, 4), bead_eye(-10, -4, 5), bead_eye(10, -4, 5)


def _beach_ball(x, y, radius):
    return [fill(wedge(x, y, radius, 120 * at + 30, 120 * at + 90), colour)
            for at, colour in enumerate((palette.RED, palette.YELLOW, palette.BLUE))]


# Snow.

def _snowman(x, y, radius):
    """The end of the road in the snow: a face on the top ball, which looks along the road, and buttons on the next."""
    frost = [flat(circle(x + radius * across, y + radius * down, radius * size), palette.GLASS, 0)
             for across, down, size in ((-0.3, 0.35, 0.12), (-0.5, -0.1, 0.09), (0.45, 0.45, 0.07))]
    if radius < 100:
        return (frost[1:], bead_eye(x + 4, y - 42, 11), bead_eye(x + 44, y - 42, 11),
                flat(polygon([(x + 22, y - 26), (x + 80, y - 14), (x + 22, y - 4)], 6), palette.ORANGE, 3),
                (flat(circle(x + 14 * at, y + 12 - 3 * (at in (1, 2)), 5), palette.CHARCOAL, 0) for at in range(4)))
    if radius < 130:
        return frost[:1], (flat(circle(x + 20, y + down, 13), palette.CHARCOAL, 0) for down in (-65, -30))
    return frost


def _igloo():
    dome = path("M-150 0C-150 -200 150 -200 150 0Z")
    joints = [stroke(line((-150, y), (150, y)), palette.GLASS, 5) for y in (-50, -100)]
    joints += [stroke(line((x, -50), (x, 0)), palette.GLASS, 5) for x in (-100, -30, 90)]
    return toy(dome, palette.SNOW, joints, gloss=False, outline=4), flat(
        path("M-42 0C-42 -80 42 -80 42 0Z"), palette.CHARCOAL, 4)


# The canyon.

ROCK = palette.mix(palette.TANGERINE, palette.BROWN, 0.45)


def _boulders():
    return (merged([circle(-70, -56, 60), circle(30, -80, 84), circle(110, -40, 44)], ROCK, 4, shade=18),
            fill(ellipse(10, -120, 30, 12), palette.lighter(ROCK, 0.4)))


def _hoodoo():
    stones_ = [ellipse(0, -60, 90, 60), ellipse(10, -170, 66, 56), ellipse(-4, -270, 54, 48), ellipse(6, -350, 70, 36)]
    bands = (stroke(line((-100, y), (100, y)), palette.lighter(ROCK, 0.25), 10) for y in (-40, -160, -265))
    return merged(stones_, ROCK, 4, shade=16), bands


def _fossil():
    return matt(ellipse(0, 0, 70, 50), palette.mix(ROCK, palette.CREAM, 0.5), outline=0), place(
        stroke(curve([(0, 0), (12, -12), (22, 0), (0, 24), (-26, 8), (-14, -28), (28, -30)]), palette.shade_of(ROCK), 6),
        -2, 4)


CACTUS = palette.mix(palette.LEAF, palette.TEAL, 0.3)


def _barrel_cactus(x, y, radius):
    """Round cacti in a stack, ribbed and prickly, with a flower on the top one."""
    ribs = [stroke(ellipse(x, y, radius * share, radius), palette.darker(CACTUS, 0.2), 6) for share in (0.3, 0.65)]
    prickles = [flat(circle(x + radius * across, y + radius * down, 5), palette.CREAM, 0)
                for across in (-0.65, -0.3, 0.3, 0.65) for down in (-0.45, 0, 0.45)]
    flower = radius < 100 and [flat(circle(x + 30 * dx, y - radius + 40 + 26 * dy, 18), palette.PINK, 3)
                               for dx, dy in ((0, -0.6), (-0.6, 0), (0.6, 0))]
    return ribs, prickles, flower or ()


# The building site.

def _buoy(x, y, radius):
    return fill(rect(x - radius, y - radius * 0.2, 2 * radius, radius * 0.4), WHITE)


def _crane():
    yellow = palette.YELLOW
    mast = (stroke(line((-40, 0), (-40, -620)) + line((40, 0), (40, -620)), palette.darker(yellow, 0.3), 14),
            (stroke(line((-40, y), (40, y - 70)), palette.darker(yellow, 0.3), 8) for y in range(0, -600, -70)))
    jib = stroke(line((-200, -640), (420, -640)), palette.darker(yellow, 0.3), 26), stroke(
        line((-200, -640), (420, -640)), yellow, 16)
    return (mast, jib, flat(box(-160, -610, 90, 70, 8), palette.CHARCOAL, 4),
            toy(rect(-70, -720, 140, 90, 12), palette.YELLOW, outline=4), flat(box(0, -690, 80, 40, 8), palette.GLASS, 3),
            stroke(line((360, -640), (360, -420)), palette.CHARCOAL, 5),
            stroke(path("M360 -420V-394Q360 -370 338 -380"), palette.RED, 10))


def _barrier():
    board = rect(-150, -150, 300, 60, 10)
    stripes = [fill(polygon([(x, -90), (x + 40, -150), (x + 80, -150), (x + 40, -90)]), palette.RED)
               for x in range(-190, 150, 80)]
    return ((flat(rect(x - 10, -160, 20, 160, 6), palette.GREY, 4) for x in (-120, 120)),
            toy(board, WHITE, stripes, gloss=False, outline=4),
            flat(circle(-120, -176, 16), palette.ORANGE, 3), flat(circle(120, -176, 16), palette.ORANGE, 3))


def _bricks():
    brick = palette.lighter(palette.TANGERINE, 0.1)
    rows = ((-120, 0, 4), (-90, -50, 3), (-60, -100, 2))
    return [flat(rect(left + 62 * at, top - 50, 60, 48, 6), brick, 4)
            for left, top, count in rows for at in range(count)]


def _pipes():
    ends = [(x, y) for x, y in ((-90, -50), (0, -50), (90, -50), (-45, -136), (45, -136))]
    return [(flat(circle(x, y, 46), palette.SILVER, 5), flat(circle(x, y, 24), palette.STEEL, 3)) for x, y in ends]


def _nut():
    return flat(polygon([(-40, -22), (0, -46), (40, -22), (40, 22), (0, 46), (-40, 22)], 6), palette.SILVER, 4), flat(
        circle(0, 0, 16), palette.shade_of(palette.GREY), 3)


# The sweet land.

def _sprinkles(x, y, radius):
    colours = WHITE, palette.YELLOW, palette.LIME, palette.BLUE
    return [place(fill(rect(-14, -5, 28, 10, 5), colours[at % 4]), x + radius * across, y + radius * down, 1, angle)
            for at, (across, down, angle) in enumerate(((0.3, -0.3, 30), (-0.4, 0.05, -40), (0.45, 0.3, 80),
                                                         (-0.1, 0.55, 10), (0.05, 0.1, -70)))]


CHOCOLATE = "#8d5538"


def _lollipop(colour):
    swirl = curve([(0, 0), (16, -14), (30, 0), (0, 36), (-46, 14), (-30, -40), (20, -56), (50, -50)])
    return (stroke(line((0, 0), (0, -250)), WHITE, 16), stroke(line((0, 0), (0, -250)), palette.SILVER, 4),
            toy(circle(0, -300, 90), colour, place(stroke(swirl, WHITE, 14), 0, -300, 1.4), outline=4))


def _candy_cane():
    cane = path("M0 0V-260C0 -340 110 -340 110 -260")
    return (tube(cane, WHITE, 40, 4), stroke(cane, palette.RED, 40, dash=(30, 30), cap="butt"))


def _cupcake():
    icing = [circle(-60, -150, 50), circle(0, -180, 60), circle(60, -150, 50), box(0, -130, 210, 40, 20)]
    wrapper = polygon([(-90, -120), (90, -120), (66, 0), (-66, 0)], 10)
    return (matt(wrapper, palette.BLUE, (stroke(line((x, -120), (x * 0.73, 0)), palette.lighter(palette.BLUE), 8)
                                         for x in range(-60, 61, 30)), outline=4),
            merged(icing, palette.lighter(palette.PINK, 0.3), 4, shade=12),
            (fill(rect(x, y, 16, 6, 3), colour) for x, y, colour in
             ((-60, -170, palette.YELLOW), (10, -210, palette.GREEN), (40, -160, palette.BLUE), (-20, -150, WHITE))),
            toy(circle(0, -246, 24), palette.RED, outline=4), face(0, -60, 70))


def _sweet(colour):
    wrapped = flat(polygon([(-70, -26), (-40, 0), (-70, 26)], 4), colour, 4), flat(
        polygon([(70, -26), (40, 0), (70, 26)], 4), colour, 4)
    return wrapped, toy(ellipse(0, 0, 44, 30), colour, outline=4)


def _bean():
    return toy(path("M-40 0C-40 -40 40 -40 40 0C40 30 -40 30 -40 0Z"), palette.LIME, outline=4)


SNOW_SIDE, DESERT_SIDE = ROAD_WORLDS["snow"].roadside, ROAD_WORLDS["desert"].roadside

_BEACH = Land("beach", None, palette.lighter(palette.SAND, 0.35), palette.mix(palette.SAND, palette.WOOD, 0.45),
              palette.darker(palette.WOOD, 0.25), water=palette.mix(palette.WATER, palette.TEAL, 0.45),
              swimmer=palette.PINK)
_SNOW = Land("winter", palette.SNOW, palette.SNOW, palette.mix(palette.GLASS, palette.STEEL, 0.3),
             palette.mix(palette.DARK_BLUE, palette.STEEL, 0.6), water=palette.mix(palette.WATER, palette.DARK_BLUE, 0.3),
             bed=palette.GLASS, swimmer=palette.SILVER)
_CANYON = Land("canyon", None, palette.mix(palette.ORANGE, palette.TANGERINE, 0.5), palette.mix(ROCK, palette.RED, 0.2),
               palette.darker(ROCK, 0.4), "teeth", water=palette.mix(palette.TEAL, palette.GREEN, 0.3),
               swimmer=palette.YELLOW)
_SITE = Land("site", None, palette.YELLOW, palette.mix(palette.GREY, palette.CREAM, 0.35), palette.STEEL, "stripes",
             water=palette.mix(palette.WATER, palette.GREY, 0.25), bed=palette.GREY, swimmer=palette.YELLOW)
_SWEETS = Land("sweets", palette.lighter(palette.PINK, 0.5), palette.lighter(palette.PINK, 0.35), CHOCOLATE,
               palette.darker(CHOCOLATE, 0.3), "drips", water=palette.mix(palette.VIOLET, palette.PINK, 0.35),
               bed=palette.lighter(palette.PINK, 0.5), swimmer=palette.YELLOW)


def _world(name, land, hills_, roadside, finds, hedge_):
    return World(name, land, hills_, tuple(roadside), stones(land), tuple(finds), hedge_)


def _found(land, name, *drawing):
    return _buried(land.named(name), drawing)


WORLDS = {world.name: world for world in (
    World("meadow", MEADOW, scenery.HILLS, scenery.ROADSIDE, scenery.STONES, scenery.FINDS),
    _world("beach", _BEACH, hills("dunes", palette.lighter(palette.SAND, 0.55), palette.lighter(palette.SAND, 0.3)),
           (scenery_sprite("palm", 1.6, _palm()), scenery_sprite("parasol", 1.4, _parasol()),
            scenery_sprite("sandcastle", 1.4, _sandcastle()),
            scenery_sprite("beach-hut", 1.6, town.house(palette.TEAL, palette.RED, flat_roof=True)),
            scenery_sprite("little-palm", 1.1, _palm())),
           (scenery.FINDS[1], _found(_BEACH, "starfish", _starfish()), scenery.FINDS[3]),
           hedge("prop-hedge-beach", (WHITE,), _beach_ball)),
    _world("snow", _SNOW, hills("peaks", palette.mix(palette.GLASS, WHITE, 0.45), palette.mix(palette.GLASS, WHITE, 0.15),
                                "peaks"),
           (*SNOW_SIDE[1:3], scenery_sprite("igloo", 1.5, _igloo()), SNOW_SIDE[3]),
           (scenery.FINDS[3], _found(_SNOW, "nut", _nut())), hedge("prop-hedge-winter", (palette.SNOW,), _snowman)),
    _world("canyon", _CANYON, hills("mesas", palette.lighter(palette.TANGERINE, 0.62),
                                    palette.lighter(palette.TANGERINE, 0.42), "mesas"),
           (*DESERT_SIDE[:2], scenery_sprite("boulders", 1.4, _boulders()), scenery_sprite("hoodoo", 1.5, _hoodoo())),
           (scenery.FINDS[0], _found(_CANYON, "fossil", _fossil()), scenery.FINDS[3]),
           hedge("prop-hedge-canyon", (CACTUS,), _barrel_cactus)),
    _world("site", _SITE, hills("skyline", palette.lighter(palette.GREY, 0.55), palette.lighter(palette.STEEL, 0.55),
                                "skyline"),
           (scenery_sprite("crane", 1.4, _crane()), scenery_sprite("barrier", 1.3, _barrier()),
            scenery_sprite("bricks", 1.3, _bricks()), scenery_sprite("pipes", 1.3, _pipes()),
            scenery_sprite("site-hut", 1.6, town.house(palette.ORANGE, palette.STEEL, flat_roof=True))),
           (_found(_SITE, "nut", _nut()), scenery.FINDS[3]), hedge("prop-hedge-site", (palette.ORANGE,), _buoy)),
    _world("sweets", _SWEETS, hills("sweet-hills", palette.lighter(palette.PINK, 0.62),
                                    palette.lighter(palette.VIOLET, 0.55)),
           (scenery_sprite("lollipop", 1.3, _lollipop(palette.PINK)),
            scenery_sprite("green-lollipop", 1.0, _lollipop(palette.LIME)),
            scenery_sprite("candy-cane", 1.3, _candy_cane()), scenery_sprite("cupcake", 1.4, _cupcake()),
            scenery_sprite("gingerbread-house", 1.7, town.house(palette.WOOD, palette.PINK))),
           (_found(_SWEETS, "sweet", _sweet(palette.PINK)), _found(_SWEETS, "mint", _sweet(palette.LIME)),
            _found(_SWEETS, "bean", _bean())),
           hedge("prop-hedge-sweets", (palette.PINK, palette.YELLOW, palette.TEAL), _sprinkles)),
)}
