"""Parts as they lie on the editor's board, in content units with y running down."""

from dataclasses import dataclass, replace
from typing import NamedTuple

from art.parts.registry import Part

GRID_SCALE = 3.125
HALF_WIDTH, HALF_HEIGHT = 63, 47  # the editor's working cell: half a brick cell each way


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
    def centre(self):
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2

    def shrunk(self, inset):
        return Box(self.left + inset, self.top + inset, self.right - inset, self.bottom - inset)

    def holds(self, x, y):
        return self.left <= x <= self.right and self.top <= y <= self.bottom

    def touches(self, other):
        return (self.left <= other.right and other.left <= self.right
                and self.top <= other.bottom and other.top <= self.bottom)


@dataclass(frozen=True)
class Piece:
    part: Part
    box: Box
    origin: str  # "file:line", for error messages

    def moved(self, x, y):
        left, top, right, bottom = self.box
        return replace(self, box=Box(left + x, top + y, right + x, bottom + y))


@dataclass(frozen=True)
class Course:
    file: str
    key: str  # its name in the game's course catalogue
    pieces: list  # backmost first

    def of_kind(self, kind):
        return [piece for piece in self.pieces if piece.part.kind == kind]


def bounds_of(pieces):
    lefts, tops, rights, bottoms = zip(*(piece.box for piece in pieces))
    return Box(min(lefts), min(tops), max(rights), max(bottoms))
