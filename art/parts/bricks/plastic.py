"""Turns a shape into a piece of glossy plastic in each colour."""

import math

from art.kit import palette
from art.kit.look import OUTLINE
from art.kit.palette import GLASS, WHITE
from art.kit.shapes import line, polygon, rect
from art.kit.svg import clip, fade, fill, join, move, stroke
from art.parts.registry import CELL_HEIGHT, CELL_WIDTH, Part, Toolbar

from .glazed import BODIES, WINDOWS
from .polygon import contains, rounded, spaced
from .shapes import BRICKS

STRIP = 40  # pixels above the top row, for the studs
# The editor numbers a body's holes from the half cell that lies 37.5 pixels below the top of its image.
# With the full strip that would be the row above the roof, and nothing could be built on it.
STRIP_WITH_HOLES = 36
STUD_PITCH, STUD_WIDTH, STUD_HEIGHT = CELL_WIDTH // 2, 58, 29
EDGE = OUTLINE + 1
GLOSS_INSET = 26
GLOSS_STEP = 8


def parts():
    for toolbar, shapes in ((Toolbar.BRICKS, BRICKS + BODIES), (Toolbar.WINDOWS, WINDOWS)):
        for shape in shapes:
            mould = Mould(shape)
            for word, colour in palette.BRICKS.items():
                yield Part(shape.part_name(word), mould.width, mould.height, mould.cast(colour), toolbar,
                           contour=mould.body.d)


class Mould:
    """A shape's geometry in pixels, worked out once for all colours."""

    def __init__(self, shape):
        self.strip = STRIP_WITH_HOLES if shape.holes else STRIP
        self.width = round(shape.columns * CELL_WIDTH)
        self.height = round(shape.rows * CELL_HEIGHT) + self.strip
        border = rounded(self._pixels(shape.outline), 18)
        self.body = polygon(border)
        self.panes = [polygon(rounded(self._pixels(pane), 22)) for pane in shape.panes]
        self.seams = [line(*self._pixels(seam)) for seam in shape.seams]
        self.studs = [x for x in range(STUD_PITCH // 2, self.width, STUD_PITCH)
                      if all(contains(border, (x + side * STUD_WIDTH / 2, self.strip + 1)) for side in (-1, 1))]
        self.gloss = "" if shape.panes else _gloss(border)

    def _pixels(self, points):
        return [(x * CELL_WIDTH, self.height - y * CELL_HEIGHT) for x, y in points]

    def cast(self, colour):
        edge = _edge_of(colour)
        shade = 15 if self.panes else min(28, self.body.height * 0.24)
        return join(
            (self._stud(x, colour) for x in self.studs),
            clip(self.body,
                 fill(self.body, palette.shade_of(colour)),
                 move(0, -shade, fill(self.body, colour)),
                 (stroke(seam, edge, 9, opacity=0.6) for seam in self.seams),
                 (_glass(pane, edge) for pane in self.panes),
                 self.gloss,
                 stroke(self.body, edge, 2 * EDGE)))

    def _stud(self, x, colour):
        """It reaches down behind the body, so that the two are one opaque region."""
        left, top = x - STUD_WIDTH / 2, self.strip - STUD_HEIGHT
        stud = rect(left, top, STUD_WIDTH, STUD_HEIGHT + EDGE, (16, 16, 0, 0))
        return join(fill(stud, colour),
                    stroke(line((left + 15, top + 13), (left + 27, top + 13)), WHITE, 8, opacity=0.6),
                    stroke(stud, _edge_of(colour), EDGE))


def _edge_of(colour):
    """White needs a firmer edge than usual, or a course's faint silhouette of it is lost on the white board."""
    return palette.STEEL if colour == palette.BRICKS["white"] else palette.outline_of(colour)


def _glass(pane, frame_colour):
    reach = min(pane.width, pane.height)

    def glint(offset, width):
        x = pane.left + pane.width * 0.2 + reach * offset
        return stroke(line((x, pane.top - reach), (x - 1.2 * reach, pane.top + 2 * reach)), WHITE, reach * width)

    return join(clip(pane, fill(pane, palette.darker(GLASS, 0.08)), move(0, 14, fill(pane, GLASS)),
                     fade(0.6, glint(0.65, 0.15), glint(0.85, 0.05))),
                stroke(pane, frame_colour, EDGE))


def _gloss(border):
    """A streak and a dot that follow the left end of the longest edge that faces the sky."""
    rim = spaced(border, GLOSS_STEP)
    runs = [[]]
    for before, (x, y), after in zip(rim[-1:] + rim, rim, rim[1:]):
        length = math.dist(before, after)
        along, down = (after[0] - before[0]) / length, (after[1] - before[1]) / length
        inside = x - down * GLOSS_INSET, y + along * GLOSS_INSET
        if along > 0.3 and all(math.dist(inside, point) > GLOSS_INSET - 1.5 for point in rim):
            runs[-1].append(inside)
        elif runs[-1]:
            runs.append([])
    run = max(runs, key=len)
    length = min(max(_length(run) * 0.42, 20), 260)
    return stroke(line(*run), WHITE, 13, opacity=0.55, dash=(length, 26, 1, 9999))


def _length(points):
    return sum(map(math.dist, points, points[1:]))
