"""Turns a level's stretches into ground, rivers and scenery."""

import random
from itertools import pairwise

from art.road.level import Item, standing, stretched
from art.road.sprites import ground
from art.road.sprites.ground import BLEED, CRUST, RIVER_DEPTH, STEP
from art.road.sprites.hazards import HAZARDS
from art.road.sprites.shadows import shadow_of
from art.road.sprites.sprite import Layer
from art.road.sprites.worlds import WORLDS

DEPTH = 7800  # of the earth: to the bottom of a tall phone, even when the child zooms out while building
UNDERSIDE_DEPTH = 3200
FLAT_RUNS = 1600, 800, 400, 200, 100
BANK_HEIGHT = 30  # from the lower bank down to the water, which fills the river nearly to the brim
CLIFF_EDGE = 14
TURF = 116  # the depth of the road and the grass together
BURIED_SPACING, BURIED_ROWS = 620, 4
HILL_SCALES = 3, 2.2, 1.5
ROOTS = 14  # scenery stands this far behind the road's edge


def layers_of(level, roadside=None):
    """Everything in the level: {Layer: items}, back to front. `roadside` replaces the world's."""
    chance, world = random.Random(level.name), WORLDS[level.world]
    items = [*_hills(level, world.hills, chance), *_roadside(level, roadside or world.roadside, chance), *level.marks,
             *level.items, *_shadows(level), *_ground(level, world.land), *_buried(level, world, chance)]
    return {layer: [item for item in items if _layer_of(item) is layer] for layer in Layer}


def _layer_of(item):
    return Layer.THINGS if item.movable else item.sprite.layer


def _shadows(level):
    return (Item(shadow_of(item.sprite), item.x, item.y, flipped=item.flipped) for item in level.items if item.hinted)


def _river_bed(level, gap):
    return max(stretch.y for stretch in level.between(gap.left, gap.right + 1)) + BANK_HEIGHT + RIVER_DEPTH


def _floor(level, stretch):
    """The lowest that the sky, or the water, reaches over a stretch."""
    return _river_bed(level, stretch) if stretch.is_gap else stretch.lowest


def _ground(level, land):
    stretches = level.stretches
    lowest = max(_floor(level, stretch) for stretch in stretches)
    for stretch in stretches:
        top = _floor(level, stretch) + (0 if stretch.is_gap else CRUST) - BLEED
        yield stretched(ground.earth(land), stretch.left, top, stretch.right + BLEED, lowest + DEPTH)
    for before, stretch, after in zip([stretches[0], *stretches], stretches, [*stretches[1:], stretches[-1]]):
        if stretch.is_gap:
            yield standing(ground.river(stretch.run, land), stretch.left + stretch.run / 2, _river_bed(level, stretch))
        else:
            yield from _road(stretch, stretch.drops_to(before), stretch.drops_to(after), land)
    for left, right in pairwise(stretches):
        if left.drops_to(right):
            foot = _river_bed(level, right) if right.is_gap else right.y
            yield from _cliff(left.right + BLEED - CLIFF_EDGE, left.y, foot, land)
        elif right.drops_to(left):
            yield from _cliff(right.left, right.y, _river_bed(level, left) if left.is_gap else left.end_y, land)
    left, right, bottom = stretches[0].left, stretches[-1].right + BLEED, lowest + DEPTH
    yield stretched(ground.depths(land), left, lowest + CRUST, right, bottom)
    yield stretched(ground.underside(land), left, bottom - STEP, right, bottom + UNDERSIDE_DEPTH)


def _cliff(x, top, foot, land):
    """A dark edge to the bare earth, if the cliff is high enough to show any."""
    if top + TURF < foot:
        yield stretched(ground.cliff(land), x, top + TURF, x + CLIFF_EDGE, foot)


def _road(stretch, cliff_before, cliff_after, land):
    if stretch.is_far:
        pieces = [ground.far_road(land)] * (stretch.run // ground.FAR_RUN)
    elif stretch.rise:
        pieces = [ground.stretch(stretch.run, stretch.rise, land)]
    else:
        pieces, rest = [ground.brink("left", land)] * cliff_before, stretch.run - STEP * (cliff_before + cliff_after)
        for run in FLAT_RUNS:
            count, rest = divmod(rest, run)
            pieces += [ground.stretch(run, 0, land)] * count
        pieces += [ground.brink("right", land)] * cliff_after
    x = stretch.left
    for piece in pieces:
        yield standing(piece, x + piece.picture.width / 2, stretch.y)
        x += piece.picture.width - BLEED


def _ground_under(level, left, right, avoiding):
    """The stretches there, or None where there is a gap, the level's edge or one of the items to avoid."""
    stretches = level.between(left, right)
    if (right > level.stretches[-1].right or any(stretch.is_gap for stretch in stretches)
            or any(left < item.x + item.size[0] / 2 and item.x - item.size[0] / 2 < right for item in avoiding)):
        return None
    return stretches


def _hills(level, hills, chance):
    """They keep clear of the marks, which the game draws behind everything else, and of the puzzles, which must stand
    out against the sky while building dims the level."""
    puzzles = [item for item in level.items if item.movable or item.sprite in HAZARDS.values()]
    x = level.stretches[0].left
    while x < level.stretches[-1].right:
        for size in HILL_SCALES[chance.randrange(2):]:
            width = hills.picture.width * size
            under = _ground_under(level, x, x + width, (*level.marks, *puzzles))
            if under and all(left.end_y == right.y for left, right in pairwise(under)):
                yield standing(hills, x + width / 2, max(stretch.lowest for stretch in under) + ROOTS,
                               scale=(size, size), flipped=chance.random() < 0.5)
                x += width * 0.7
                break
        x += STEP


def _roadside(level, sprites, chance):
    """On level ground, and never behind something that matters."""
    x, choices = level.stretches[0].left, []
    while x < level.stretches[-1].right:
        choices = choices or chance.sample(sprites, len(sprites))
        width = choices[-1].picture.width
        under = _ground_under(level, x - STEP, x + width + STEP, (*level.marks, *level.items))
        if under and all(stretch.y == under[0].y and not stretch.rise for stretch in under):
            yield standing(choices.pop(), x + width / 2, under[0].y + ROOTS)
            x += width + chance.randrange(0, 5 * STEP)
        x += STEP


def _buried(level, world, chance):
    """Under the ground that a car meets: the game draws each one, even off the screen."""
    near = [stretch for stretch in level.stretches if not stretch.is_far]
    items = []
    for left in range(near[0].left + 2 * STEP, near[-1].right - BURIED_SPACING, BURIED_SPACING):
        for row in range(BURIED_ROWS):
            x = left + chance.randrange(BURIED_SPACING - 2 * STEP)
            top = max(_floor(level, stretch) if stretch.is_gap else max(level.road_y(x - STEP), level.road_y(x + STEP))
                      for stretch in level.between(x - STEP, x + STEP))
            sprite = chance.choice(world.finds if chance.random() < 0.2 else world.stones)
            items.append(Item(sprite, x, top + CRUST + STEP + (row + chance.random() * 0.6) * BURIED_SPACING))
    return sorted(items, key=lambda item: item.sprite.name)  # like pictures in a row are drawn in one go
