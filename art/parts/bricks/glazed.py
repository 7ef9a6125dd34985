"""The shapes with glass in them: car bodies and windows. Lengths are as in shapes.py."""

from .polygon import arc, oval, rectangle
from .shapes import Shape, dome, pair, quarter


def _door(left, right, top, bottom=0.35):
    """The seam round a door, and its handle."""
    edge = [(left, top), (left, bottom), (right, bottom), (right, top)]
    return edge, [(left + 0.25, top - 0.25), (left + 0.55, top - 0.25)]


BODIES = (
    Shape(
        "saloon",
        1,
        [(0, 0)] + arc((0.9, 0.8), (0.9, 1), 180, 90) + arc((3.2, 1.8), (2.1, 2.2), 180, 0)
        + arc((6, 0.7), (1, 1.1), 90, 0) + [(7, 0)],
        "car",
        panes=(
            arc((3.08, 2), (1.65, 1.7), 180, 90) + [(3.08, 2)],
            [(3.32, 2)] + arc((3.32, 2), (1.65, 1.7), 90, 0),
        ),
        seams=_door(3.2, 4.9, 1.75),
    ),
    Shape(
        "van-cab",
        2,
        [(0, 0), (0, 3), (2.2, 3)] + arc((3, 0), (1, 1.15), 90, 0),
        "car",
        panes=([(0.35, 1.55), (0.35, 2.65), (2.02, 2.65), (2.52, 1.55)],),
        seams=_door(0.35, 2.4, 1.3),
        holes=frozenset({6, 7, 8, 14, 15, 16, 23, 24, 31, 32, 40}),
    ),
    Shape(
        "lorry-cab",
        3,
        [(0, 0), (0, 5.5), (2.5, 5.5), (3.4, 3.5)] + arc((4.2, 2.5), (0.8, 0.9), 90, 0) + [(5, 0)]
        + arc((3.15, 0), (0.75, 1), 0, 180),
        "car",
        panes=([(0.35, 3.2), (0.35, 5.1), (2.3, 5.1), (3.1, 3.2)],),
        seams=(*_door(0.35, 2.2, 2.9, 0.9), *([(3.7, y), (4.55, y)] for y in (1.7, 2.1, 2.5))),
        holes=frozenset({6, 7, 8, 9, 10, 17, 18, 19, 20, 27, 28, 29, 30, 38, 39, 40, 97, 106, 107}),
    ),
    Shape(
        "old-cab",
        4,
        [(0, 0)] + arc((1.7, 2.1), (1.7, 1.9), 180, 90) + [(3.9, 4), (4, 3.6), (3.4, 3.4), (3.5, 2)]
        + arc((4.4, 1.3), (0.6, 0.7), 90, 0) + [(5, 0)],
        "car",
        panes=(arc((1.5, 2.1), (1.1, 1.4), 180, 90) + [(1.5, 2.1)], rectangle(1.75, 2.1, 3.15, 3.5)),
        seams=_door(1.7, 3.2, 1.85),
        holes=frozenset({1, 2, 9, 10, 11, 19, 20, 28, 29, 30, 38, 39, 40}),
    ),
)


def _window(number, columns, rows, lights=1):
    width = (columns - 0.14) / lights
    panes = tuple(rectangle(0.14 + i * width, 0.22, (i + 1) * width, rows - 0.18) for i in range(lights))
    return Shape(f"window{columns}x{rows}", number, rectangle(0, 0, columns, rows), "window", panes)


def _windscreen(columns, rows, roof):
    lean = (columns - roof) / rows
    pane = [(0.14, 0.22), (0.14, rows - 0.18), (roof - 0.1, rows - 0.18), (columns - 0.16 - 0.26 * lean, 0.22)]
    return [(0, 0), (0, rows), (roof + 0.02, rows), (columns, 0.12), (columns, 0)], (pane,)


_BUBBLE_PANE = [(0.14, 0.22)] + arc((0.14, 0.22), (1.68, 1.58), 90, 0)

WINDOWS = (
    _window(1, 2, 2),
    *pair("screen2x2", (5, 6), *_windscreen(2, 2, 1), "window"),
    *pair("bubble", (7, 8), quarter(2, 2), (_BUBBLE_PANE,), "window"),
    Shape("canopy", 9, dome(4, 2), "window", (arc((2, 0.22), (1.82, 1.6), 180, 0),)),
    Shape("porthole", 10, rectangle(0, 0, 2, 2), "window", (oval((1, 1.02), (0.56, 0.75)),)),
    _window(11, 3, 2, lights=2),
    _window(12, 2, 1),
    _window(13, 1, 1),
    _window(14, 1, 2),
    *pair("screen2x1", (15, 16), *_windscreen(2, 1, 1), "window"),
    Shape(
        "arched",
        17,
        rectangle(0, 0, 2, 2),
        "window",
        ([(0.45, 0.25)] + arc((1, 1.05), (0.55, 0.72), 180, 0) + [(1.55, 0.25)],),
    ),
    Shape(
        "door",
        18,
        rectangle(0, 0, 2, 3),
        "window",
        (rectangle(0.42, 1.55, 1.58, 2.6),),
        ([(0.22, 0.3), (0.22, 2.82), (1.78, 2.82), (1.78, 0.3), (0.22, 0.3)], [(0.45, 1.2), (0.75, 1.2)]),
    ),
)
