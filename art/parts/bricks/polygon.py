"""Plane geometry on closed polygons, given as lists of (x, y)."""

import math


def edges(polygon):
    return zip(polygon, polygon[1:] + polygon[:1])


def between(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def rectangle(left, bottom, right, top):
    return [(left, bottom), (left, top), (right, top), (right, bottom)]


def arc(centre, radii, start, end):
    """Points along an ellipse from one angle to another, in degrees."""
    steps = math.ceil(abs(end - start) / 4)
    angles = (math.radians(start + (end - start) * step / steps) for step in range(steps + 1))
    return [(centre[0] + radii[0] * math.cos(angle), centre[1] + radii[1] * math.sin(angle)) for angle in angles]


def oval(centre, radii):
    return arc(centre, radii, 360, 0)[:-1]


def contains(polygon, point):
    x, y = point
    crossings = sum(
        (a[1] > y) != (b[1] > y) and x < between(a, b, (y - a[1]) / (b[1] - a[1]))[0] for a, b in edges(polygon)
    )
    return crossings % 2 == 1


def spaced(polygon, step):
    """Points along the border, about `step` apart."""
    points = []
    for a, b in edges(polygon):
        count = math.ceil(math.dist(a, b) / step)
        points += [between(a, b, index / count) for index in range(count)]
    return points


def rounded(polygon, reach):
    """Replaces each sharp corner by a curve that starts at most `reach` before it."""
    result = []
    for before, corner, after in zip(polygon[-1:] + polygon, polygon, polygon[1:] + polygon[:1]):
        into, out_of = math.dist(before, corner), math.dist(corner, after)
        if math.dist(before, after) > 0.995 * (into + out_of):
            result.append(corner)
            continue
        start = between(corner, before, min(0.45, reach / into))
        end = between(corner, after, min(0.45, reach / out_of))
        result += [between(between(start, corner, t / 5), between(corner, end, t / 5), t / 5) for t in range(6)]
    return result
