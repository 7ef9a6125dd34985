"""The shapes of the bricks, in toolbar order.

Lengths are grid cells, counted right and up from the brick's bottom-left corner; sizes go in halves.
A shape's number is part of its name in saved cars: never change or reuse one.
"""

from dataclasses import dataclass, replace

from .polygon import arc, oval, rectangle


@dataclass(frozen=True)
class Shape:
    nickname: str  # what a course file calls it
    number: int
    outline: list  # clockwise
    family: str = "block"  # the type field of the part name
    panes: tuple = ()  # polygons of glass
    seams: tuple = ()  # open lines pressed into the plastic
    holes: frozenset = frozenset()  # half cells left free for other bricks; the editor has the same table

    @property
    def columns(self):
        return round(2 * max(x for x, _ in self.outline)) / 2

    @property
    def rows(self):
        return round(2 * max(y for _, y in self.outline)) / 2

    def part_name(self, colour):
        return f"blocks-{self.family}-{colour}-{self.number}"


def pair(nickname, numbers, outline, panes=(), family="block"):
    """A shape that falls away to the right ("-r"), after its mirror image ("-l")."""
    right = Shape(f"{nickname}-r", numbers[1], outline, family, panes)

    def mirrored(polygon):
        return [(right.columns - x, y) for x, y in reversed(polygon)]

    left = replace(right, nickname=f"{nickname}-l", number=numbers[0])
    return replace(left, outline=mirrored(outline), panes=tuple(map(mirrored, panes))), right


def upside_down(polygon):
    top = max(y for _, y in polygon)
    return [(x, top - y) for x, y in reversed(polygon)]


def wedge(columns, rows):
    """The lip keeps the thin end from becoming a sliver in the physics world."""
    return [(0, 0), (0, rows), (0.1, rows), (columns, 0.16), (columns, 0)]


def quarter(columns, rows):
    return [(0, 0)] + arc((0, 0), (columns, rows), 90, 0)


def dome(columns, rows):
    return arc((columns / 2, 0), (columns / 2, rows), 180, 0)


def _box(number, columns, rows):
    return Shape(f"{columns}x{rows}", number, rectangle(0, 0, columns, rows))


def _plate(number, columns):
    return Shape(f"plate{columns}", number, rectangle(0, 0, columns, 0.5))


def _peak(columns, rows):
    middle = columns / 2
    return [(0, 0), (0, 0.14), (middle - 0.05, rows), (middle + 0.05, rows), (columns, 0.14), (columns, 0)]


def _arch(columns, rows, radii):
    return rectangle(0, 0, columns, rows) + arc((columns / 2, 0), radii, 0, 180)


def _overhang(columns, rows):
    """A wedge upside down, with a deeper lip to carry its studs."""
    return [(0, 0), (0, rows), (columns, rows), (columns, rows - 0.28), (0.15, 0)]


_NOSE = [(0, 0), (0, 2)] + arc((0, -0.45), (2.45, 2.45), 86, 38) + arc((0, 2.45), (2.45, 2.45), -38, -86)

BRICKS = (
    _box(1, 2, 1),
    _box(4, 4, 1),
    _box(11, 2, 2),
    _box(14, 4, 2),
    _box(9, 1, 1),
    *pair("curve2x2", (30, 31), quarter(2, 2)),
    *pair("slope2x1", (37, 36), wedge(2, 1)),
    _box(5, 6, 1),
    Shape("arch4x2", 54, _arch(4, 2, (1.2, 1.4))),
    Shape("dome4x2", 223, dome(4, 2)),
    _box(3, 3, 1),
    _box(12, 3, 2),
    _box(10, 1, 2),
    *pair("slope1x1", (35, 34), wedge(1, 1)),
    *pair("slope2x2", (22, 23), wedge(2, 2)),
    *pair("slope3x1", (24, 25), wedge(3, 1)),
    *pair("curve1x1", (45, 44), quarter(1, 1)),
    *pair("curve2x1", (28, 29), quarter(2, 1)),
    *pair("under1x1", (41, 40), _overhang(1, 1)),
    *pair("under2x1", (43, 42), _overhang(2, 1)),
    *pair("under2x2", (26, 27), _overhang(2, 2)),
    *pair("scoop1x1", (46, 47), upside_down(quarter(1, 1))),
    *pair("scoop2x2", (48, 49), upside_down(quarter(2, 2))),
    *pair("nose", (55, 56), _NOSE),
    Shape("dome2x1", 217, dome(2, 1)),
    Shape("bowl4x2", 58, upside_down(dome(4, 2))),
    Shape("ball", 57, oval((0.75, 1), (0.75, 1))),
    Shape("arch3x1", 214, _arch(3, 1, (1, 0.6))),
    Shape("peak1x1", 53, _peak(1, 1)),
    Shape("peak1x2", 52, _peak(1, 2)),
    Shape("peak2x2", 50, _peak(2, 2)),
    Shape("peak4x2", 51, _peak(4, 2)),
    _box(13, 1, 3),
    _box(15, 6, 2),
    _box(7, 8, 1),
    _plate(2, 1),
    _plate(16, 2),
    _plate(19, 3),
    _plate(17, 4),
    _plate(18, 6),
    Shape("post", 20, rectangle(0, 0, 0.5, 1)),
    Shape("pole", 21, rectangle(0, 0, 0.5, 2)),
)
