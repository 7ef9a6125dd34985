"""A level as its source describes it. The start mark stands on (0, 0), and y runs down."""

from dataclasses import dataclass, field

from art.road.sprites.ground import slope_height
from art.road.sprites.sprite import Sprite


@dataclass(frozen=True)
class Stretch:
    """A length of ground, or of a gap in it."""

    left: int
    run: int
    y: int  # of the road at its left end
    rise: int = 0
    is_gap: bool = False
    is_far: bool = False  # beyond the ends, where no car goes

    @property
    def right(self):
        return self.left + self.run

    @property
    def end_y(self):
        return self.y - self.rise

    @property
    def lowest(self):
        return max(self.y, self.end_y)

    def drops_to(self, neighbour):
        """Whether there is a cliff between the two, with this one on top."""
        if neighbour is self:
            return False
        if self.is_gap or neighbour.is_gap:
            return not self.is_gap
        return self.end_y < neighbour.y if self.left < neighbour.left else self.y < neighbour.end_y


@dataclass(frozen=True)
class Item:
    sprite: Sprite
    x: float  # of its centre
    y: float
    scale: tuple = (1, 1)
    flipped: bool = False
    movable: bool = False  # it starts in the toolbar, and (x, y) is where the intended solution puts it
    backwards: bool = False  # it leaves the toolbar facing the wrong way, and the child must turn it round
    hinted: bool = False  # its shadow shows where it belongs
    settings: dict = field(default_factory=dict)  # changes to the sprite's motion

    @property
    def size(self):
        return self.sprite.picture.width * self.scale[0], self.sprite.picture.height * self.scale[1]


@dataclass(frozen=True)
class Level:
    name: str
    title: str
    stretches: list  # from left to right
    start: Item | None  # a piece of the road game has neither
    end: Item | None
    items: list  # the others
    wait: int  # milliseconds from the start of a run until it is safe to set off
    world: str = "meadow"  # which look it has

    @property
    def marks(self):
        return [mark for mark in (self.start, self.end) if mark]

    def road_y(self, x):
        return road_y(self.stretches, x)

    def between(self, left, right):
        return [stretch for stretch in self.stretches if stretch.left < right and left < stretch.right]


def road_y(stretches, x):
    """Over a gap, the road is level with the bank on its left."""
    stretch = next((stretch for stretch in stretches if x < stretch.right), stretches[-1])
    return stretch.y - slope_height(stretch.run, stretch.rise, x - stretch.left)


def standing(sprite, x, y, **options):
    """An item whose foot is on (x, y)."""
    return Item(sprite, x, y - sprite.centre_height * options.get("scale", (1, 1))[1], **options)


def stretched(sprite, left, top, right, bottom):
    return Item(sprite, (left + right) / 2, (top + bottom) / 2,
                ((right - left) / sprite.picture.width, (bottom - top) / sprite.picture.height))
