"""A sprite's picture and body, both in level units round the picture's centre, with y running down."""

import math
from dataclasses import dataclass, field
from enum import Enum, IntEnum

from art.kit.shapes import polar
from art.kit.svg import Picture

GRID = 50  # the game snaps the blocks that the child drops to this
LANDSCAPE = -2  # a collision group: its members pass through one another, so a lift cannot jam in the ground
SKY_HIGH = 4000  # no car jumps over a shape this tall


class BodyType(IntEnum):
    STATIC = 0
    DYNAMIC = 2
    NONE = 3


class Layer(Enum):
    """Back to front."""

    SCENERY = "scenery"
    MACHINES = "machines"  # they rise out of the ground, or sink into it
    GROUND = "ground"
    THINGS = "things"


@dataclass(frozen=True)
class Body:
    polygons: tuple = ()  # each convex, of 8 corners at most
    radius: float = 0  # of a circle round the centre, when there are no polygons
    type: BodyType = BodyType.STATIC  # the motion actions make a static body dynamic themselves
    sensor: bool = False
    density: float = 1  # 128 x 128 units of density 1 weigh a kilogram; a car weighs 17
    friction: float = 0.8
    bounce: float = 0
    damping: float = 0  # angular
    group: int = 0


NO_BODY = Body(type=BodyType.NONE)


@dataclass(frozen=True)
class Motion:
    """The action that the game's behaviour table gives a sprite on load. A level may change its settings."""

    action: str
    settings: dict


@dataclass(frozen=True)
class Sprite:
    name: str  # begins with "kuai" for a road block, else with "prop"
    picture: Picture
    body: Body = NO_BODY
    foot: float | None = None  # how far below the centre the ground is; None: at the picture's lower edge
    layer: Layer = Layer.THINGS
    motion: Motion | None = None
    behaviour: dict = field(default_factory=dict)  # for a sprite that the game's table does not know
    stand: "Sprite | None" = None  # scenery that holds it up, with the same foot
    touch: Picture | None = None  # where a finger picks up a road block
    icon_scale: float = 1  # by which the game enlarges it while the child builds
    middle: float = 0  # where a level's source places it, right of the picture's centre

    @property
    def is_block(self):
        return self.name.startswith("kuai")

    @property
    def centre_height(self):
        return self.picture.height / 2 if self.foot is None else self.foot


def corners(left, top, right, bottom):
    return (left, top), (right, top), (right, bottom), (left, bottom)


def centred_corners(width, height):
    return corners(-width / 2, -height / 2, width / 2, height / 2)


def ring(radius, corners=8, x=0, y=0, turn=0):
    """A regular polygon round (x, y), with a corner at `turn` degrees from the top."""
    return tuple(polar(radius, turn - 90 + 360 * at / corners, x, y) for at in range(corners))


def star_polygons(radius, points=5, inner=0.54, x=0, y=0, turn=0):
    """A star as convex pieces: its middle, and a triangle for each point. One point is `turn` degrees from the top."""
    tips = ring(radius, points, x, y, turn)
    valleys = ring(radius * inner, points, x, y, turn + 180 / points)
    middles = (valleys,) if points <= 8 else (valleys[:points // 2 + 1], (*valleys[points // 2:], valleys[0]))
    return (*middles, *((valleys[at - 1], tip, valleys[at]) for at, tip in enumerate(tips)))


def clockwise(points):
    """The corners of a convex polygon in the order that a body needs."""
    middle_x, middle_y = sum(x for x, _ in points) / len(points), sum(y for _, y in points) / len(points)
    return tuple(sorted(points, key=lambda point: math.atan2(point[1] - middle_y, point[0] - middle_x)))


def shifted(polygons, across, down):
    return tuple(tuple((x + across, y + down) for x, y in polygon) for polygon in polygons)
