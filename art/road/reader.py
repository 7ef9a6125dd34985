"""Reads the sources of the levels. docs/making-content.md describes their language."""

import math
import re
from contextlib import contextmanager
from dataclasses import dataclass, replace
from itertools import pairwise
from pathlib import Path

from art.pipeline.outputs import BadSource
from art.road.level import Item, Level, Stretch, road_y, standing
from art.road.sprites.catalogue import STAR, THINGS
from art.road.sprites.ground import BEVEL_DEPTH, FAR_RUN, STEP
from art.road.sprites.marks import END, START
from art.road.sprites.sprite import GRID, Sprite
from art.road.sprites.worlds import WORLDS
from art.road.sprites.zones import deep_water, spike_bed, spiked_face

SOURCES = Path(__file__).parent / "levels"
STARS = 3  # the game lets no run with fewer pass

# Level ground at both ends, which reaches off even a wide screen unless the child zooms out while building.
BEFORE_START, AFTER_START = 4100, 400
BEFORE_END, AFTER_END = 600, 3400
# And beyond that, where no car goes, so that the ground reaches past the sides of a landscape screen even when the
# child zooms out, with the start or the end in the middle. It is level road without a body.
FAR_LEFT = FAR_RIGHT = 3 * FAR_RUN
HEDGE_X = -1000

SETTLING_TIME = 500  # milliseconds, in which the car lands on its wheels

MAX_SLOPE_RUN = 2400  # a slope is one picture
MAX_CLIFF = 1500

# A car that stands against a wall with no way up has lost. The zone on the cliff's face stops this far below its
# top, so that a wheel which clips the corner, or climbs its bevel from a ramp dropped too low, drives on.
FACE_GRACE = 100
FACE_REACH = 24  # out from the face, so that a car resting on it touches the zone
# Over a river the zone begins this far below the banks, under any block that spans it, and reaches into the water.
PIT_GRACE, POOL = 100, 500
# Under a far bank below the near one, which is jumped down onto: a car may strike its face well below the top and
# still climb it.
LANDING_GRACE = 200
# A wheel that meets the far bank's face this far below its top, in the notch between a block that falls short and
# the bank, cannot climb out, and the car stands across the river. A long bridge is placed zoomed out, lands further
# below the banks when a finger misses, and carries the car onto the bank from lower down its deck: the zone begins
# lower under it.
RIM_GRACE, RIM_GRACE_SHARE = 45, 0.035  # the share is of the river's length
# A car that falls short of a lower far bank and catches on its edge can hang there nose-down, its end just under the
# top: a strip of zone on the face ends that run. The bank's edge is bevelled, and a wheel that lands on the bevel or
# rolls over its foot sweeps the air in front of the face down to about a third of the strip's width below that foot at
# 60 degrees, so the strip begins well below it, where only a car that hangs there reaches.
EDGE_GRACE, EDGE_REACH = BEVEL_DEPTH + 40, 60
# A car that falls into a pit that a block to place should fill, or lands there on its roof or its tail, stands on the
# floor for ever: a bed of spikes this high lies along it, but not where the block, as it is meant to be placed, stands
# higher than the spikes. A ramp dropped a little low then still leaves its foot, where a car lands well, clear of them:
# it stands in the floor, and the car comes down on the bare floor before it.
FLOOR_REACH = 24
LIFT_NEAR = 200  # a lift whose deck ends this close to a wall, or over it, carries the car up it after a wait
DECK_GRACE = 200  # how far below the lift's deck the zone at its wall rides, clear of a lift dropped a little low


def read_levels(folder=SOURCES):
    """In the order of play."""
    files = sorted(folder.glob("*.txt"))
    for number, file in enumerate(files, 1):
        if not file.name.startswith(f"{number:02}-"):
            raise BadSource(f"{file}: the name of level {number} must begin with '{number:02}-'")
    return [read_level(file, str(number)) for number, file in enumerate(files, 1)]


def read_level(file, name):
    terrain = Terrain(Stretch(-BEFORE_START - FAR_LEFT, FAR_LEFT, 0, is_far=True))
    terrain.lay(["flat", str(BEFORE_START + AFTER_START)])
    world, lines = _world_of(lines_of(file))
    wishes, wait = read_lines(lines, terrain, THINGS)
    if (stars := sum(wish.sprite is STAR for wish in wishes)) != STARS:
        raise BadSource(f"{file}: a level needs {STARS} stars, and this has {stars}")

    end = standing(END, terrain.x + BEFORE_END + END.picture.width / 2, terrain.y)
    with _blaming(file):
        terrain.lay(["flat", str(BEFORE_END + AFTER_END)])
        terrain.lay_far(FAR_RIGHT)
    items = [item for wish in wishes for item in wish.items(terrain.stretches, end.x)]
    things = [standing(WORLDS[world].hedge, HEDGE_X, 0), *items, *_dead_zones(terrain.stretches, items)]
    return Level(name, file.stem.partition("-")[2].replace("-", " "), terrain.stretches, standing(START, 0, 0), end,
                 things, wait, world)


def _dead_zones(stretches, items):
    """Where a car could only stand: against a wall that nothing helps it up, or over a river on the end of a block."""
    for below, above in pairwise(stretches):
        if below.is_gap:
            yield from _river_zones(below, above, items)
        elif above.drops_to(below):
            yield from _wall_zones(below, above, items)
    for before, pit, after in zip(stretches, stretches[1:], stretches[2:]):
        if _is_filled_pit(before, pit, after, items):
            for left, right in _bare_floor(pit, items):
                yield Item(spike_bed(round(right - left), FLOOR_REACH), (left + right) / 2, pit.y - FLOOR_REACH / 2)


def _river_zones(gap, bank, items):
    """In the water, and on the face of the far bank."""
    top = max(gap.y, bank.y) + (LANDING_GRACE if bank.y > gap.y else PIT_GRACE)
    yield Item(deep_water(gap.run + 8, POOL), gap.left + gap.run / 2, top + POOL / 2)
    rim = bank.y + max(RIM_GRACE, gap.run * RIM_GRACE_SHARE)
    if (bank.y <= gap.y or _bridged(items, gap)) and top > rim and not _lies_against(items, bank.left):
        yield Item(spiked_face(FACE_REACH, top - rim), bank.left - FACE_REACH / 2 + 4, (rim + top) / 2)
    elif bank.y > gap.y and not _lies_against(items, bank.left):
        yield Item(spiked_face(FACE_REACH, EDGE_REACH), bank.left - FACE_REACH / 2 + 4,
                   bank.y + EDGE_GRACE + EDGE_REACH / 2)


def _wall_zones(below, above, items):
    """On the face of a cliff: fixed, or riding with the lift that carries the car up it."""
    top, foot = above.y + FACE_GRACE, below.end_y
    if lift := next((item for item in items if _lifts_up(item, above.left)), None):
        settings = tuple((lift.sprite.motion.settings | lift.settings).items())
        top = lift.y - lift.size[1] / 2 + DECK_GRACE
        zone = spiked_face(FACE_REACH, below.end_y - above.y + DECK_GRACE, settings)
    elif foot > top:
        zone = spiked_face(FACE_REACH, foot - top)
    else:
        return
    yield Item(zone, above.left - FACE_REACH / 2 + 4, top + zone.picture.height / 2)


def _is_filled_pit(before, pit, after, items):
    """Whether the stretch is a flat floor between two cliffs, on which the intended solution stands a block."""
    return (not pit.rise and not pit.is_gap and before.drops_to(pit) and after.drops_to(pit)
            and any(item.movable and item.sprite.is_block and abs(item.x - (pit.left + pit.right) / 2)
                    < (item.size[0] + pit.run) / 2 for item in items))


def _bare_floor(pit, items):
    """The stretches of a pit's floor, at least a step of the grid long, that no block to place covers where the
    intended solution puts it: its top stands higher than the spikes there."""
    spikes_top = pit.y - FLOOR_REACH
    covered = sorted(span for item in items if item.movable and item.sprite.is_block
                     if (span := _above(item, spikes_top)) and span[1] > pit.left and span[0] < pit.right)
    left = pit.left
    for start, end in covered:
        if start - left >= GRID:
            yield left, start
        left = max(left, end)
    if pit.right - left >= GRID:
        yield left, pit.right


def _above(item, y):
    """From where to where the top of the item's body stands above that height, if anywhere: the foot of a ramp lies
    lower."""
    xs = []
    for polygon in item.sprite.body.polygons:
        corners = [((-x if item.flipped else x) * item.scale[0] + item.x, y_ * item.scale[1] + item.y)
                   for x, y_ in polygon]
        for (x0, y0), (x1, y1) in pairwise([*corners, corners[0]]):
            # Where an edge crosses the height, and every corner above it: the span lies between them.
            if (y0 - y) * (y1 - y) < 0:
                xs.append(x0 + (x1 - x0) * (y - y0) / (y1 - y0))
            if y0 <= y:
                xs.append(x0)
    return (min(xs), max(xs)) if xs else None


def _bridged(items, gap):
    """Whether the intended solution spans the river with a block: a car is driven onto the far bank, not jumped."""
    return any(item.movable and item.sprite.is_block and item.x - item.size[0] / 2 < gap.left
               and gap.right < item.x + item.size[0] / 2 for item in items)


def _lies_against(items, face):
    """Whether a block of the level's own reaches the face: a car that meets it there is falling with the block."""
    return any(not item.movable and item.sprite.is_block and item.x - item.size[0] / 2 < face <= item.x
               + item.size[0] / 2 + 1 for item in items)


def _lifts_up(item, wall):
    """Whether the intended solution puts it at the foot of that wall, its deck over or near the cliff, to carry the car
    up it."""
    motion = item.sprite.motion
    return (item.movable and motion and motion.action == "move_up_down"
            and item.x - item.size[0] / 2 < wall < item.x + item.size[0] / 2 + LIFT_NEAR)


def _world_of(lines):
    """The level's world, from a line `world NAME` before any other statement, and the other lines."""
    named = [(at, origin, text.split()) for at, (origin, text) in enumerate(lines) if text.split()[:1] == ["world"]]
    if not named:
        return "meadow", lines
    (at, origin, words), *others = named
    if others or any(text.strip() for _, text in lines[:at]):
        raise BadSource(f"{(others[0][1] if others else origin)}: a level names its world once, before all else")
    if words[1:] not in ([name] for name in WORLDS):
        raise BadSource(f"{origin}: write 'world NAME'; the worlds are: {', '.join(WORLDS)}")
    return words[1], lines[:at] + lines[at + 1:]


def lines_of(file):
    """Each line without its comment, after its origin."""
    lines = file.read_text(encoding="utf-8").splitlines()
    return [(f"{file}:{number}", text.partition("#")[0]) for number, text in enumerate(lines, 1)]


def read_lines(lines, terrain, things):
    """Lays the ground, and gives what is to stand on it and how long to wait before setting off."""
    wishes, wait = [], SETTLING_TIME
    for origin, text in lines:
        with _blaming(origin):
            for words in filter(None, map(str.split, text.split(";"))):
                if words[0] in Terrain.WORDS:
                    terrain.lay(words)
                elif words[0] == "wait":
                    wait = _multiple(" ".join(words[1:]), 100)
                else:
                    wishes += _read_things(words, things, terrain.stretches[-1], origin)
    return wishes, wait


@contextmanager
def _blaming(origin):
    try:
        yield
    except ValueError as error:
        raise BadSource(f"{origin}: {error}") from None


def _multiple(text, unit):
    if not text.isdecimal() or int(text) == 0 or int(text) % unit:
        raise ValueError(f"'{text}' is not a positive multiple of {unit}")
    return int(text)


class Terrain:
    """A cursor that moves to the right and leaves ground behind it."""

    WORDS = {"flat": "LENGTH", "gap": "LENGTH", "up": "HEIGHT over LENGTH", "down": "HEIGHT over LENGTH",
             "wall": "HEIGHT", "drop": "HEIGHT"}

    def __init__(self, first):
        self.stretches = [first]
        self.x, self.y = first.right, first.end_y

    def lay(self, words):
        upwards = 1 if words[0] in ("up", "wall") else -1
        match words:
            case ["flat" | "gap" as kind, run]:
                self._add(_multiple(run, STEP), is_gap=kind == "gap")
            case ["up" | "down", height, "over", run]:
                self._add(_multiple(run, STEP), upwards * _multiple(height, GRID))
            case ["wall" | "drop", height]:
                self.y -= upwards * _multiple(height, GRID)
            case [word, *_]:
                raise ValueError(f"write '{word} {self.WORDS[word]}'")

    def lay_far(self, run):
        """Level road where no car goes."""
        self._add(run, is_far=True)

    def _add(self, run, rise=0, is_gap=False, is_far=False):
        last, new = self.stretches[-1], Stretch(self.x, run, self.y, rise, is_gap, is_far)
        if rise and run > MAX_SLOPE_RUN:
            raise ValueError(f"a slope is {MAX_SLOPE_RUN} long at most")
        if abs(new.y - last.end_y) > MAX_CLIFF:
            raise ValueError(f"a cliff is {MAX_CLIFF} high at most")
        if last.is_gap and is_gap:
            raise ValueError("two gaps need ground between them")
        for top, other in (last, new), (new, last):
            if top.drops_to(other) and (top.rise or top.run < 2 * STEP):
                raise ValueError(f"the top of a cliff must be flat for {2 * STEP}")
        self.stretches.append(new)
        self.x, self.y = new.right, new.end_y


@dataclass(frozen=True)
class _Wish:
    """A thing whose height is not known until all the ground is laid."""

    origin: str
    sprite: Sprite
    x: float
    height: float
    options: dict

    def items(self, stretches, end_x):
        if not HEDGE_X < self.x < end_x:
            raise BadSource(f"{self.origin}: this lies outside the level")
        ground = road_y(stretches, self.x)
        item = standing(self.sprite, self.x - self.sprite.middle, ground - self.height, **self.options)
        if self.sprite.stand:
            yield standing(self.sprite.stand, self.x, ground - self.height)
        yield _snapped(item) if self.sprite.is_block else item


def _snapped(item):
    """With its bottom left corner on the grid, as the game leaves a dropped block."""
    def error(value):
        return math.floor(value / GRID + 0.5) * GRID - value

    width, height = item.size
    return replace(item, x=item.x + error(item.x - width / 2), y=item.y + error(item.y + height / 2))


def _read_things(words, things, stretch, origin):
    movable = words[0] == "place"
    name, *rest = words[movable:] or [""]
    if name not in things:
        raise ValueError(f"there is no thing '{name}'; there are: {', '.join(things)}")
    sprite, places, options = things[name], [], {"movable": movable, "settings": {}}
    if movable and sprite.stand:
        raise ValueError(f"the child cannot place a {name}, because its stand would stay behind")
    for word in rest:
        if place := re.fullmatch(r"(-?\d+)(?:,(-?\d+))?", word):
            places.append((int(place[1]), int(place[2] or 0)))
        elif setting := re.fullmatch(r"(\w+)=(-?\d+)", word):
            if not sprite.motion or setting[1] not in sprite.motion.settings:
                raise ValueError(f"a {name} has no setting '{setting[1]}'")
            options["settings"][setting[1]] = int(setting[2])
        elif word == "flipped":
            if sprite.is_block:
                raise ValueError("a road block cannot be flipped")
            options["flipped"] = True
        elif word in ("backwards", "hinted"):
            if not movable:
                raise ValueError(f"only what the child places can be {word}")
            options[word] = True
        else:
            raise ValueError(f"'{word}' is neither a place (x or x,height), a setting (name=number), "
                             "'flipped', 'backwards' nor 'hinted'")
    return [_Wish(origin, sprite, stretch.left + x, height, options) for x, height in places or [(stretch.run / 2, 0)]]
