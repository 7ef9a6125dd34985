"""Parts as they lie on the editor's board, in content units with y running down."""

from dataclasses import dataclass, replace

from art.kit.measure import Box, union
from art.parts.registry import Part

GRID_SCALE = 3.125
HALF_WIDTH, HALF_HEIGHT = 63, 47  # the editor's working cell: half a brick cell each way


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
    return union(piece.box for piece in pieces)
