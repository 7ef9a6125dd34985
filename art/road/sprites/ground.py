"""The pieces of the landscape: road on grass on earth. Their patterns repeat every STEP, so any two join."""

import functools
import math
from dataclasses import dataclass, replace

from art.kit import palette
from art.kit.look import bead_eye, flat
from art.kit.palette import WHITE
from art.kit.shapes import circle, ellipse, line, path, polygon, rect, star
from art.kit.svg import centred, clip, fill, flip, gradient, join, move, picture, place, stroke
from art.road.sprites.sprite import GRID, LANDSCAPE, NO_BODY, Body, Layer, Sprite, corners, shifted

STEP = 100  # every length of ground is a multiple of this
CRUST = 200  # how far a piece's picture reaches below its lowest road; plain earth goes on from there
SOLID_DEPTH = 2500  # how far its body does
BLEED = 4  # each picture laps over the next, so that no sky shows between them
TAIL, TAIL_DIP = 40, 1
BEVEL_RUN, BEVEL_DEPTH = 90, 60
ROAD_DEPTH, GRASS_DEPTH = 44, 92
RIVER_DEPTH = 720
FAR_RUN = 1600  # of a piece of the road beyond where any car goes


@dataclass(frozen=True)
class Land:
    """How the ground of one world looks. The meadow's is the plain one, and its pictures keep their plain names."""

    name: str = ""
    verge: str | None = palette.LEAF  # the tufts behind the road
    turf: str = palette.HILL_NEAR  # the band under the road
    soil: str = palette.SOIL
    depths: str = palette.BROWN
    edge: str = "round"  # the turf's lower edge: "round", "drips", "teeth" or "stripes"
    stripe: str = palette.CHARCOAL  # of "stripes"
    water: str = palette.WATER
    bed: str = palette.SAND
    swimmer: str = palette.ORANGE  # the fish in the water

    def named(self, name):
        return f"{name}-{self.name}" if self.name else name

    @property
    def bank(self):
        return palette.darker(self.soil, 0.2)


MEADOW = Land()


def slope_height(run, rise, x):
    """Of a slope that starts and ends level, at `x` from its left end."""
    return rise * (1 - math.cos(math.pi * min(max(x / run, 0), 1))) / 2


def slab(left, right, surface, bottom, tails=(True, True)):
    """A convex piece of roadway under `surface(x)`.

    A square corner at a joint kicks a fast wheel into the air, even between level pieces. So each end has a tail,
    which dives gently under the neighbour.
    """
    incline = (surface(right) - surface(left)) / (right - left)

    def tail(end, reach):
        return end + reach, max(surface(end) + incline * reach, surface(end + reach)) + TAIL_DIP

    top = [*[tail(left, -TAIL)] * tails[0], (left, surface(left)), (right, surface(right)),
           *[tail(right, TAIL)] * tails[1]]
    return *top, (top[-1][0], bottom), (top[0][0], bottom)


def _crust(run, surface, bottom, land):
    def along(depth, start=-STEP, end=run + STEP):
        return [(x, surface(x) + depth) for x in range(start, end + 1, 10)]

    def below(depth, colour):
        return fill(polygon([*along(depth), (run + STEP, bottom + 10), (-STEP, bottom + 10)]), colour)

    def fringe(depth, colour):
        return (stroke(line(*along(depth - 22)), colour, 44), _edge(land.edge, surface, depth, run, colour))

    verge = land.verge and (fill(circle(x, surface(x) + 8, 27), land.verge) for x in range(-50, run + STEP, 25))
    dashes = (stroke(line(*along(ROAD_DEPTH / 2, x + 30, x + 70)), WHITE, 7, 0.9) for x in range(0, run, STEP))
    stripes = land.edge == "stripes" and (
        fill(polygon([(x, surface(x) + ROAD_DEPTH), (x + 24, surface(x + 24) + ROAD_DEPTH),
                      (x + 4, surface(x + 4) + GRASS_DEPTH - 8), (x - 20, surface(x - 20) + GRASS_DEPTH - 8)]),
             land.stripe) for x in range(-STEP, run + STEP, 50))
    return join(verge, below(ROAD_DEPTH, land.soil),
                fringe(GRASS_DEPTH + 14, palette.shade_of(land.soil)),
                fringe(GRASS_DEPTH, palette.darker(land.turf, 0.22)),
                fringe(GRASS_DEPTH - 8, land.turf), stripes,
                fill(polygon(along(0) + along(ROAD_DEPTH)[::-1]), palette.ROAD), dashes,
                stroke(line(*along(3)), palette.lighter(palette.ROAD, 0.4), 6),
                stroke(line(*along(ROAD_DEPTH)), palette.darker(palette.ROAD, 0.25), 6))


def _edge(kind, surface, depth, run, colour):
    """The lower edge of a band of turf: tufts of grass, drips of icing, teeth of rock, or a straight line.

    Each repeats every STEP, so that the pieces join.
    """
    xs = range(-25, run + STEP, 50)
    if kind == "drips":
        return (fill(rect(x - 20, surface(x) + depth - 40, 40, 58 + 30 * (x % STEP == 25), 20), colour) for x in xs)
    if kind == "teeth":
        return (fill(polygon([(x - 30, surface(x - 30) + depth - 4), (x + 30, surface(x + 30) + depth - 4),
                              (x + 6, surface(x) + depth + 24 + 10 * (x % STEP == 25))], 4), colour) for x in xs)
    if kind == "stripes":
        return ()
    return (fill(circle(x, surface(x) + depth, 27), colour) for x in xs)


def _piece(name, run, rise=0, tails=(True, True), trim=None, land=MEADOW, cut=None):
    """Its foot is the road at its left end. `cut` is the part of the picture that is kept."""
    width, height = run + BLEED, GRID + abs(rise) + CRUST

    def surface(x):
        return GRID + max(rise, 0) - slope_height(run, rise, x)

    length = STEP if rise else run
    slabs = [slab(x, x + length, surface, height + SOLID_DEPTH, tails) for x in range(0, run, length)]
    drawing = join(_crust(run, surface, height, land), trim)
    return Sprite(land.named(name), picture(width, height, clip(cut, drawing) if cut else drawing),
                  Body(shifted(slabs, -width / 2, -height / 2), group=LANDSCAPE),
                  foot=surface(0) - height / 2, layer=Layer.GROUND)


@functools.cache
def stretch(run, rise, land=MEADOW):
    name = f"kuai-{'up' if rise > 0 else 'down'}-{run}-{abs(rise)}" if rise else f"kuai-flat-{run}"
    return _piece(name, run, rise, land=land)


@functools.cache
def far_road(land=MEADOW):
    """Level road beyond the ends of a level, where no car goes, so that the world fills a wide screen. It has no body,
    so that it leaves the physics of the level as it was."""
    return replace(stretch(FAR_RUN, 0, land), name=land.named(f"prop-far-road-{FAR_RUN}"), body=NO_BODY)


@functools.cache
def brink(side, land=MEADOW):
    """The last STEP of road before a drop to the "left" or the "right".

    A drop to the left has its top corner cut off, so that a car gets up from a block that was dropped too low.
    """
    if side == "right":
        kerb = flat(rect(STEP - 23, GRID - 4, 24, ROAD_DEPTH + 12, 9), palette.SNOW, 5)
        return _piece("kuai-brink-right", STEP, tails=(True, False), trim=kerb, land=land)
    bevel = (0, GRID + BEVEL_DEPTH), (BEVEL_RUN, GRID)
    kerb = stroke(line(*bevel), palette.SNOW, 28), stroke(line(*bevel), palette.outline_of(palette.SNOW), 5)
    kept = polygon([*bevel, (BEVEL_RUN, -GRID), (2 * STEP, -GRID), (2 * STEP, 2 * CRUST), (0, 2 * CRUST)])
    piece = _piece("kuai-brink-left", STEP, tails=(False, True), trim=kerb, land=land, cut=kept)
    ((x, y), *others), = piece.body.polygons
    return replace(piece, body=replace(piece.body, polygons=(((x, y + BEVEL_DEPTH), (x + BEVEL_RUN, y), *others),)))


@functools.cache
def river(width, land=MEADOW):
    """Fills a gap. A car that sinks into it has lost, long before it could fall out of the level."""
    half, top = width / 2 + BLEED, -RIVER_DEPTH / 2

    def waves(depth, shift, colour):
        crests = "".join(f"Q{x + 50} {top + depth + 44} {x + STEP} {top + depth}"
                         for x in range(-width // 2 - shift, width // 2 + STEP, STEP))
        return fill(path(f"M{-width // 2 - shift} {top + depth}{crests}V{-top + 9}H{-half - STEP}Z"), colour)

    fish = (flat(polygon([(-30, 0), (-66, -24), (-66, 24)], 6), land.swimmer, 4),
            flat(ellipse(0, 0, 44, 28), land.swimmer, 4), bead_eye(20, -5, 6))
    urchins = (flat(star(x, -top - 14, 62, 11, 0.6, 3), palette.RED, 4)
               for x in range(-width // 2 + 150, width // 2 - 50, 300))
    drawing = (waves(4, 150, palette.lighter(land.water, 0.6)), waves(24, 100, land.water),
               waves(250, 150, palette.darker(land.water, 0.07)), place(fish, -width / 5, -30),
               move(width / 4, 40, flip(place(fish, 0, 0, 0.7))), urchins,
               fill(rect(-half, -top - 22, 2 * half, 30), land.bed))
    return Sprite(land.named(f"prop-river-{width}"), centred(2 * half, RIVER_DEPTH, drawing),
                  Body((corners(-half + 60, top + 90, half - 60, -top + 200),), sensor=True, group=LANDSCAPE),
                  layer=Layer.MACHINES, behaviour={"onRoleCollied": "dead"})


def _swatch(name, *colours):
    """Made to be stretched."""
    return Sprite(name, picture(64, 64, gradient(rect(0, 0, 64, 64), *colours)), layer=Layer.GROUND)


@functools.cache
def earth(land=MEADOW):
    return _swatch(land.named("prop-earth"), land.soil, land.soil)


@functools.cache
def cliff(land=MEADOW):
    return _swatch(land.named("prop-cliff"), land.bank, land.bank)


@functools.cache
def depths(land=MEADOW):
    return _swatch(land.named("prop-depths"), (land.depths, 0), (land.depths, 0.7), (land.depths, 1))


@functools.cache
def underside(land=MEADOW, width=1200, height=400):
    """The rocky keel under a level's earth, where the level ends below. Made to be stretched. The build scene covers it,
    and all below it, with the solid earth at the top of its picture."""
    def crags(depths, colour):
        tips = [(width * (i + 1) / (len(depths) + 1), height * depth) for i, depth in enumerate(depths)]
        return fill(polygon([(0, -height), (0, 30), *tips, (width, 30), (width, -height)], 16), colour)

    far = crags((0.42, 0.3, 0.72, 0.55, 0.9, 0.7, 1, 0.72, 0.86, 0.5, 0.66, 0.28, 0.38), palette.darker(land.depths, 0.2))
    near = crags((0.16, 0.34, 0.24, 0.52, 0.38, 0.64, 0.46, 0.6, 0.34, 0.44, 0.18), land.depths)
    return Sprite(land.named("prop-underside"), picture(width, height, far, near), layer=Layer.GROUND)


EARTH, CLIFF, DEPTHS, UNDERSIDE = earth(MEADOW), cliff(MEADOW), depths(MEADOW), underside(MEADOW)
