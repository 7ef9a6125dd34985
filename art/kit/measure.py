"""Finds how far a fragment's paint reaches, so that a picture can be cut to fit its drawing."""

import functools
import math
import re
from typing import NamedTuple
from xml.etree import ElementTree

from art.kit import svg

MARGIN = 2  # pixels left clear on each side, for the soft edge
SAMPLES = 12  # along each curve
IDENTITY = (1, 0, 0)  # a point is a complex number z, and a transform (p, q, t) takes it to p z + q conj(z) + t


class Box(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    @property
    def size(self):
        return self.width, self.height

    @property
    def centre(self):
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2

    def shrunk(self, inset):
        return Box(self.left + inset, self.top + inset, self.right - inset, self.bottom - inset)

    def holds(self, x, y):
        return self.left <= x <= self.right and self.top <= y <= self.bottom

    def touches(self, other):
        return (self.left <= other.right and other.left <= self.right
                and self.top <= other.bottom and other.top <= self.bottom)

    def cut(self, drawing):
        """What lies in the box, as a picture."""
        return svg.picture(*self.size, svg.move(-self.left, -self.top, drawing))


def union(boxes):
    lefts, tops, rights, bottoms = zip(*boxes)
    return Box(min(lefts), min(tops), max(rights), max(bottoms))


def box_of(drawing):
    """The box round a drawing made of paths, on even pixels so that the half-size variant lines up."""
    boxes = (Box(min(xs) - reach, min(ys) - reach, max(xs) + reach, max(ys) + reach)
             for xs, ys, reach in ((*zip(*points), reach) for points, reach in _painted(drawing)))
    left, top, right, bottom = union(boxes)
    return Box(*(2 * math.floor((edge - MARGIN) / 2) for edge in (left, top)),
               *(2 * math.ceil((edge + MARGIN) / 2) for edge in (right, bottom)))


def trimmed(drawing):
    """A picture just large enough for the drawing."""
    return box_of(drawing).cut(drawing)


def hull_of(drawing):
    """The corners of the convex polygon round the lines of a drawing made of paths, leaving out their widths."""
    points = sorted({(round(x, 1), round(y, 1)) for found, _ in _painted(drawing) for x, y in found})

    def turn(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    def side(ordered):
        kept = []
        for point in ordered:
            while len(kept) >= 2 and turn(kept[-2], kept[-1], point) <= 0:
                kept.pop()
            kept.append(point)
        return kept[:-1]

    return side(points) + side(reversed(points))


def _painted(drawing):
    """Each path's points, and half its stroke's width."""
    root = ElementTree.fromstring(svg.element("g", drawing))
    clips = {f"url(#{clip.get('id')})": clip[0] for clip in root.iter("clipPath")}
    return _marks(root, IDENTITY, clips)


def _marks(node, transform, clips):
    if "clip-path" in node.attrib:
        yield from _marks(clips[node.get("clip-path")], transform, clips)
    elif node.tag == "g":
        inner = _followed_by(transform, node.get("transform"))
        for child in node:
            yield from _marks(child, inner, clips)
    elif node.tag == "path":
        p, q, t = transform
        points = [p * z + q * z.conjugate() + t for z in _points(node.get("d"))]
        yield [(z.real, z.imag) for z in points], float(node.get("stroke-width", 0)) / 2 * (abs(p) + abs(q))


def _numbers(text):
    return [float(value) for value in re.findall(r"-?\d*\.?\d+(?:e-?\d+)?", text)]


def _followed_by(outer, attribute):
    """The transform of a group that `svg.move`, `svg.scale` or `svg.rotate` wrote, within `outer`."""
    if not attribute:
        return outer
    values = _numbers(attribute.partition("(")[2])
    if attribute.startswith("translate"):
        a, b, c = 1, 0, complex(*values)
    elif attribute.startswith("scale"):
        a, b, c = (values[0] + values[1]) / 2, (values[0] - values[1]) / 2, 0
    else:
        a = 1j ** (values[0] / 90)
        b, c = 0, complex(*values[1:]) * (1 - a)
    p, q, t = outer
    return p * a + q * b.conjugate(), p * b + q * a.conjugate(), p * c + q * c.conjugate() + t


@functools.cache
def _points(d):
    """Points along a path of the commands M L H V Q C A Z."""
    points = []
    for command, arguments in re.findall(r"([A-Y])([^A-Z]*)", d):
        values = _numbers(arguments)
        pairs = [complex(x, y) for x, y in zip(values[::2], values[1::2])]
        if command in "ML":
            points += pairs
        elif command == "H":
            points.append(complex(values[0], points[-1].imag))
        elif command == "V":
            points.append(complex(points[-1].real, values[0]))
        elif command in "QC":
            controls = [points[-1], *pairs]
            points += [_bezier(controls, step / SAMPLES) for step in range(1, SAMPLES + 1)]
        elif command == "A":
            points += _arc(points[-1], *values)
        else:
            raise ValueError(f"cannot measure the path command '{command}' in {d!r}")
    return points


def _bezier(controls, share):
    while len(controls) > 1:
        controls = [a + (b - a) * share for a, b in zip(controls, controls[1:])]
    return controls[0]


def _arc(start, across, down, _tilt, large, clockwise, x, y):
    """Worked out where the ellipse is the unit circle."""
    first, last = complex(start.real / across, start.imag / down), complex(x / across, y / down)
    half = (last - first) / 2
    centre = first + half + 1j * half * math.sqrt(max(1 / abs(half) ** 2 - 1, 0)) * (-1 if large == clockwise else 1)
    ratio = (last - centre) / (first - centre)
    quarters = math.atan2(ratio.imag, ratio.real) / (math.pi / 2) % 4 - (0 if clockwise else 4)
    steps = 2 * SAMPLES
    on_circle = (centre + (first - centre) * 1j ** (quarters * step / steps) for step in range(1, steps + 1))
    return [complex(z.real * across, z.imag * down) for z in on_circle]
