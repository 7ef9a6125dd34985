"""The parts that come in every brick colour: bricks, car bodies and windows."""

from .glazed import BODIES, WINDOWS
from .shapes import BRICKS

SHAPES = {shape.nickname: shape for shape in BRICKS + BODIES + WINDOWS}


def holes_of(part):
    """The numbers of the half cells that a car body leaves free; no other part has any."""
    colour = part.name.split("-")[2]
    return next((body.holes for body in BODIES if body.part_name(colour) == part.name), frozenset())
