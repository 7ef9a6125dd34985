"""Outlines without paint. `svg.fill`, `svg.stroke` and `look.toy` turn them into fragments."""

import math
import re
from dataclasses import dataclass, replace

from art.kit.svg import number


@dataclass(frozen=True)
class Shape:
    d: str  # SVG path data
    left: float
    top: float
    right: float
    bottom: float
    rule: str | None = None

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    def __add__(self, other):
        """Both outlines as one shape. They should run the same way round where they overlap."""
        return Shape(self.d + other.d, min(self.left, other.left), min(self.top, other.top),
                     max(self.right, other.right), max(self.bottom, other.bottom), self.rule or other.rule)

    def __sub__(self, hole):
        """The shape with a hole, which must lie wholly inside it."""
        return replace(self, d=self.d + hole.d, rule="evenodd")


def _pairs(*points):
    return " ".join(f"{number(x)} {number(y)}" for x, y in points)


def _around(d, points):
    xs, ys = zip(*points)
    return Shape(d, min(xs), min(ys), max(xs), max(ys))


def polar(radius, angle, x=0, y=0):
    """The point at `angle` degrees clockwise from the right of (x, y)."""
    return x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle))


def path(d):
    """Path data in absolute commands (M L H V C S Q T A Z). Its bounds are those of its control points."""
    xs, ys = [], []
    for command, arguments in re.findall(r"([A-Za-z])([^A-Za-z]*)", d):
        if command not in "MLHVCSQTAZz":
            raise ValueError(f"'{command}' is not an absolute path command, in {d!r}")
        values = [float(value) for value in re.findall(r"-?\d*\.?\d+", arguments)]
        if command in "HV":
            (xs if command == "H" else ys).extend(values)
        else:
            first, step = (5, 7) if command == "A" else (0, 2)
            xs += values[first::step]
            ys += values[first + 1::step]
    return Shape(d, min(xs), min(ys), max(xs), max(ys))


def ellipse(x, y, across, down):
    """`across` and `down` are radii."""
    half = f"A{_pairs((across, down))} 0 0 1 "
    d = f"M{_pairs((x - across, y))}{half}{_pairs((x + across, y))}{half}{_pairs((x - across, y))}Z"
    return Shape(d, x - across, y - down, x + across, y + down)


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def rect(left, top, width, height, radius=0):
    """`radius` is one number, or four clockwise from the top left."""
    right, bottom = left + width, top + height
    return polygon([(left, top), (right, top), (right, bottom), (left, bottom)], radius)


def box(x, y, width, height, radius=0):
    """A rectangle given by its centre."""
    return rect(x - width / 2, y - height / 2, width, height, radius)


def _corner(before, point, after, radius):
    """Path data that reaches `point` and rounds it, using at most half of either side."""
    lengths = math.dist(before, point), math.dist(after, point)
    reach = min(radius, lengths[0] / 2, lengths[1] / 2)
    if reach <= 0:
        return _pairs(point)

    def towards(other, length, distance):
        return tuple(p + (o - p) * distance / length for p, o in zip(point, other))

    handle = reach * 0.4477  # makes a right angle a quarter circle
    return (f"{_pairs(towards(before, lengths[0], reach))}C"
            + _pairs(towards(before, lengths[0], handle), towards(after, lengths[1], handle),
                     towards(after, lengths[1], reach)))


def polygon(points, radius=0):
    """`radius` rounds every corner, or is a sequence with one radius a corner."""
    points = list(points)
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * len(points)
    corners = (_corner(points[at - 1], point, points[(at + 1) % len(points)], radii[at])
               for at, point in enumerate(points))
    return _around("M" + "L".join(corners) + "Z", points)


def line(*points):
    """An open line, for stroking."""
    return _around("M" + "L".join(map(_pairs, points)), points)


def curve(points, closed=False):
    """A smooth line through the points; closed, it is a blob."""
    points = list(points)
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    d = "M" + _pairs(points[0])
    for a, b, c, e in zip(padded, padded[1:], padded[2:], padded[3:]):
        d += "C" + _pairs((b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6),
                          (c[0] - (e[0] - b[0]) / 6, c[1] - (e[1] - b[1]) / 6), c)
    return _around(d + ("Z" if closed else ""), points)


def arc(x, y, radius, start, end):
    """An open arc, clockwise from the angle `start` to `end`."""
    d = (f"M{_pairs(polar(radius, start, x, y))}A{_pairs((radius, radius))} 0 {int(end - start > 180)} 1 "
         + _pairs(polar(radius, end, x, y)))
    return _around(d, [polar(radius, start + (end - start) * step / 8, x, y) for step in range(9)])


def wedge(x, y, radius, start, end):
    """A slice of pie."""
    rim = arc(x, y, radius, start, end)
    return rim + _around(f"L{_pairs((x, y))}Z", [(x, y)])


def regular(x, y, radius, sides, rounding=0):
    """A regular polygon with a corner at the top."""
    return polygon((polar(radius, 360 * at / sides - 90, x, y) for at in range(sides)), rounding)


def star(x, y, radius, points=5, inner=0.54, rounding=None):
    """A plump star with a point at the top; `inner` is the valleys' share of the radius."""
    rounding = radius * 0.2 if rounding is None else rounding
    corners = [polar(radius * (inner if at % 2 else 1), 180 * at / points - 90, x, y) for at in range(2 * points)]
    return polygon(corners, [rounding, rounding * 0.4] * points)


def heart(x, y, radius):
    def at(*points):
        return _pairs(*((x + across * radius, y + down * radius) for across, down in points))

    d = (f"M{at((0, -0.5))}C{at((0.3, -1.1), (1, -0.9), (1, -0.27))}C{at((1, 0.25), (0.3, 0.75), (0, 0.9))}"
         f"C{at((-0.3, 0.75), (-1, 0.25), (-1, -0.27))}C{at((-1, -0.9), (-0.3, -1.1), (0, -0.5))}Z")
    return Shape(d, x - radius, y - 0.85 * radius, x + radius, y + 0.9 * radius)
