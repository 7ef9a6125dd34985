"""The pieces of the landscape: road on grass on earth. Their patterns repeat every STEP, so any two join."""

import functools
import math
from dataclasses import replace

from art.kit import palette
from art.kit.look import bead_eye, flat
from art.kit.palette import WHITE
from art.kit.shapes import circle, ellipse, line, path, polygon, rect, star
from art.kit.svg import centred, fill, flip, gradient, join, move, picture, place, stroke
from art.road.sprites.sprite import GRID, LANDSCAPE, Body, Layer, Sprite, corners, shifted

STEP = 100  # every length of ground is a multiple of this
CRUST = 200  # how far a piece's picture reaches below its lowest road; plain earth goes on from there
SOLID_DEPTH = 2500  # how far its body does
BLEED = 4  # each picture laps over the next, so that no sky shows between them
TAIL, TAIL_DIP = 40, 1
BEVEL_RUN, BEVEL_DEPTH = 90, 60
ROAD_DEPTH, GRASS_DEPTH = 44, 92
RIVER_DEPTH = 450
BANK = palette.darker(palette.SOIL, 0.2)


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


def _crust(run, surface, bottom):
    def along(depth, start=-STEP, end=run + STEP):
        return [(x, surface(x) + depth) for x in range(start, end + 1, 10)]

    def below(depth, colour):
        return fill(polygon([*along(depth), (run + STEP, bottom + 10), (-STEP, bottom + 10)]), colour)

    def fringe(depth, colour):
        return (stroke(line(*along(depth - 22)), colour, 44),
                (fill(circle(x, surface(x) + depth, 27), colour) for x in range(-25, run + STEP, 50)))

    verge = (fill(circle(x, surface(x) + 8, 27), palette.LEAF) for x in range(-50, run + STEP, 25))
    dashes = (stroke(line(*along(ROAD_DEPTH / 2, x + 30, x + 70)), WHITE, 7, 0.9) for x in range(0, run, STEP))
    return join(verge, below(ROAD_DEPTH, palette.SOIL),
                fringe(GRASS_DEPTH + 14, palette.shade_of(palette.SOIL)),
                fringe(GRASS_DEPTH, palette.darker(palette.HILL_NEAR, 0.22)),
                fringe(GRASS_DEPTH - 8, palette.HILL_NEAR),
                fill(polygon(along(0) + along(ROAD_DEPTH)[::-1]), palette.ROAD), dashes,
                stroke(line(*along(3)), palette.lighter(palette.ROAD, 0.4), 6),
                stroke(line(*along(ROAD_DEPTH)), palette.darker(palette.ROAD, 0.25), 6))


def _piece(name, run, rise=0, tails=(True, True), trim=None):
    """Its foot is the road at its left end."""
    width, height = run + BLEED, GRID + abs(rise) + CRUST

    def surface(x):
        return GRID + max(rise, 0) - slope_height(run, rise, x)

    length = STEP if rise else run
    slabs = [slab(x, x + length, surface, height + SOLID_DEPTH, tails) for x in range(0, run, length)]
    return Sprite(name, picture(width, height, _crust(run, surface, height), trim),
                  Body(shifted(slabs, -width / 2, -height / 2), group=LANDSCAPE),
                  foot=surface(0) - height / 2, layer=Layer.GROUND)


@functools.cache
def stretch(run, rise):
    name = f"kuai-{'up' if rise > 0 else 'down'}-{run}-{abs(rise)}" if rise else f"kuai-flat-{run}"
    return _piece(name, run, rise)


@functools.cache
def brink(side):
    """The last STEP of road before a drop to the "left" or the "right"."""
    kerb = flat(rect(3, GRID - 16, 24, ROAD_DEPTH + 24, 9), palette.SNOW, 5)
    trim = kerb if side == "left" else flip(kerb, about=(STEP + BLEED) / 2)
    piece = _piece(f"kuai-brink-{side}", STEP, tails=(side != "left", side != "right"), trim=trim)
    return _bevelled(piece) if side == "left" else piece


def _bevelled(piece):
    """Cuts the top left corner off its body, so that a car gets up from a block that was dropped too low."""
    ((x, y), *others), = piece.body.polygons
    return replace(piece, body=replace(piece.body, polygons=(((x, y + BEVEL_DEPTH), (x + BEVEL_RUN, y), *others),)))


@functools.cache
def river(width):
    """Fills a gap. A car that sinks into it has lost, long before it could fall out of the level."""
    half, top = width / 2 + BLEED, -RIVER_DEPTH / 2

    def waves(depth, shift, colour):
        crests = "".join(f"Q{x + 50} {top + depth + 44} {x + STEP} {top + depth}"
                         for x in range(-width // 2 - shift, width // 2 + STEP, STEP))
        return fill(path(f"M{-width // 2 - shift} {top + depth}{crests}V{-top + 9}H{-half - STEP}Z"), colour)

    fish = (flat(polygon([(-30, 0), (-66, -24), (-66, 24)], 6), palette.ORANGE, 4),
            flat(ellipse(0, 0, 44, 28), palette.ORANGE, 4), bead_eye(20, -5, 6))
    urchins = (flat(star(x, -top - 14, 62, 11, 0.6, 3), palette.RED, 4)
               for x in range(-width // 2 + 150, width // 2 - 50, 300))
    drawing = (waves(4, 150, palette.lighter(palette.WATER, 0.6)), waves(24, 100, palette.WATER),
               waves(250, 150, palette.darker(palette.WATER, 0.07)), place(fish, -width / 5, -30),
               move(width / 4, 40, flip(place(fish, 0, 0, 0.7))), urchins,
               fill(rect(-half, -top - 22, 2 * half, 30), palette.SAND))
    return Sprite(f"prop-river-{width}", centred(2 * half, RIVER_DEPTH, drawing),
                  Body((corners(-half + 60, top + 90, half - 60, -top + 200),), sensor=True, group=LANDSCAPE),
                  layer=Layer.MACHINES, behaviour={"onRoleCollied": "dead"})


def _swatch(name, *colours):
    """Made to be stretched."""
    return Sprite(name, picture(64, 64, gradient(rect(0, 0, 64, 64), *colours)), layer=Layer.GROUND)


EARTH = _swatch("prop-earth", palette.SOIL, palette.SOIL)
CLIFF = _swatch("prop-cliff", BANK, BANK)
DEPTHS = _swatch("prop-depths", (palette.BROWN, 0), (palette.BROWN, 0.7), (palette.BROWN, 1))


def _underside(width=1200, height=400):
    """The rocky keel on which a level floats when the intro shows all of it. Made to be stretched."""
    def crags(depths, colour):
        tips = [(width * (i + 1) / (len(depths) + 1), height * depth) for i, depth in enumerate(depths)]
        return fill(polygon([(0, -height), (0, 30), *tips, (width, 30), (width, -height)], 16), colour)

    far = crags((0.42, 0.3, 0.72, 0.55, 0.9, 0.7, 1, 0.72, 0.86, 0.5, 0.66, 0.28, 0.38), palette.darker(palette.BROWN, 0.2))
    near = crags((0.16, 0.34, 0.24, 0.52, 0.38, 0.64, 0.46, 0.6, 0.34, 0.44, 0.18), palette.BROWN)
    return Sprite("prop-underside", picture(width, height, far, near), layer=Layer.GROUND)


UNDERSIDE = _underside()
