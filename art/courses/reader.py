"""Reads a course file and lays its car in the middle of the board."""

import math

from art.courses.board import HALF_HEIGHT, HALF_WIDTH, Course, Piece, bounds_of
from art.kit import palette
from art.kit.measure import Box
from art.parts.bricks import SHAPES
from art.parts.registry import CELL_HEIGHT, CELL_WIDTH, all_parts
from art.parts.wheels.designs import WHEELS
from art.pipeline.outputs import BadSource

CAR_CENTRE = 1024, 1300
WHEEL_NAMES = {draw.__name__: f"equips-tire-{key}-3" for key, draw in WHEELS.items()}


def read_course(file):
    key, pieces = None, []
    for number, text in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        origin = f"{file}:{number}"
        try:
            match text.partition("#")[0].split():
                case []:
                    pass
                case ["course", name]:
                    key = name
                case words:
                    pieces += _read_pieces(words, origin)
        except ValueError as error:
            raise BadSource(f"{origin}: {error}") from None
    if key is None or not pieces:
        raise BadSource(f"{file}: a course needs the line 'course KEY' and some parts")
    return Course(str(file), key, sorted(_centred(pieces), key=_depth))


def _read_pieces(words, origin):
    part, rest = _read_part(words)
    width = float(rest.pop(0)) * 2 * HALF_WIDTH if rest and part.kind != "block" else None
    if not rest:
        raise ValueError("no place is given")
    for place in rest:
        if place.count(",") != 1:
            raise ValueError(f"'{place}' is not a place: write x,y")
        column, row = map(float, place.split(","))
        x, y = column * 2 * HALF_WIDTH, -row * 2 * HALF_HEIGHT
        yield Piece(part, _on_grid(part, x, y) if width is None else _loose(part, x, y, width), origin)


def _read_part(words):
    """Gives the part that a line starts with, and the words after it."""
    match words:
        case [colour, nickname, *rest] if colour in palette.BRICKS:
            if nickname not in SHAPES:
                raise ValueError(f"there is no brick shape '{nickname}'")
            return all_parts()[SHAPES[nickname].part_name(colour)], rest
        case ["wheel", design, *rest]:
            if design not in WHEEL_NAMES:
                raise ValueError(f"there is no wheel design '{design}'")
            return all_parts()[WHEEL_NAMES[design]], rest
        case [name, *rest] if name in all_parts():
            return all_parts()[name], rest
    raise ValueError(f"'{words[0]}' is neither a colour nor a part")


def _on_grid(part, left, bottom):
    if left % HALF_WIDTH or bottom % HALF_HEIGHT:
        raise ValueError("bricks, windows and lights stand on whole or half cells")
    width, height = part.width * 2 * HALF_WIDTH / CELL_WIDTH, part.height * 2 * HALF_HEIGHT / CELL_HEIGHT
    return Box(left, bottom - height, left + width, bottom)


def _loose(part, x, y, width):
    height = width * part.height / part.width
    if part.kind == "wheel":  # the editor snaps a wheel's lowest point to quarter cells
        x, y = _nearest(x, HALF_WIDTH / 2), _nearest(y + height / 2, HALF_HEIGHT / 2) - height / 2
    return Box(x - width / 2, y - height / 2, x + width / 2, y + height / 2)


def _centred(pieces):
    x, y = bounds_of(pieces).centre
    shift = _nearest(CAR_CENTRE[0] - x, HALF_WIDTH), _nearest(CAR_CENTRE[1] - y, HALF_HEIGHT)
    return [piece.moved(*shift) for piece in pieces]


def _nearest(value, step):
    return math.floor(value / step + 0.5) * step


def _depth(piece):
    """The editor's order: bricks from the bottom up, so each hides the studs below it; stickers; wheels."""
    kind = piece.part.kind
    return ("block", "paster", "wheel").index(kind), -piece.box.bottom if kind == "block" else 0
