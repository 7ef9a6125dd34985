"""Windows in a metal frame, which goes with bricks of any colour. Lengths are grid cells, as for the bricks."""

from art.kit.palette import GREY
from art.parts.bricks.plastic import Mould
from art.parts.bricks.shapes import Shape
from art.parts.registry import Part, Toolbar

SIDE, SILL, LINTEL = 0.1, 0.17, 0.13

# By number: columns, rows, and how far the roof is set back at the left and at the right.
WINDOWS = {
    1: (1, 1, 0, 0), 2: (2, 1, 0, 0), 3: (2, 2, 0, 0), 4: (2, 2, 1, 0), 5: (2, 2, 0, 1),
    6: (2, 1, 1, 0), 7: (2, 1, 0, 1), 8: (1, 2, 0, 0), 9: (3, 1, 0, 0), 10: (3, 2, 0, 0),
    11: (3, 2, 1, 0), 12: (3, 2, 0, 1), 13: (3, 1, 1, 1), 14: (4, 2, 1, 1), 15: (4, 2, 0, 0),
}
OFFERED = (3, 4, 5, 10, 14)  # beside the lights; the coloured windows have a toolbar of their own


def _shape(number, columns, rows, left, right):
    def corners(side, bottom, top):
        def inset(setback, height):
            return side * (1 + setback / rows) + setback * height / rows

        return [(inset(left, bottom), bottom), (inset(left, top), top),
                (columns - inset(right, top), top), (columns - inset(right, bottom), bottom)]

    return Shape(f"grey-window{number}", number, corners(0, 0, rows), "window", (corners(SIDE, SILL, rows - LINTEL),))


def parts():
    for number, measures in WINDOWS.items():
        mould = Mould(_shape(number, *measures))
        yield Part(f"equips-window-grey-{number}", mould.width, mould.height, mould.cast(GREY),
                   Toolbar.LIGHTS if number in OFFERED else None, order=1, contour=mould.body.d)
