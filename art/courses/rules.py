"""What a course must obey: the editor's placement rules, so that it can be built, and a shape that can drive."""

import itertools
import math

from art.courses.board import GRID_SCALE, HALF_HEIGHT, HALF_WIDTH, bounds_of
from art.kit.measure import Box
from art.parts.bricks import holes_of
from art.pipeline.outputs import BadSource

FREE_BOARD = Box(60, 400, 1988, 2200)  # on every screen: below the buttons and above the toolbar
OVERLAP_INSET = 10 * GRID_SCALE
MAX_COUNT = {"wheel": 15, "paster": 30}

MIN_WHEELBASE = 0.42  # of the car's length
MAX_HEIGHT = 1.5  # of the wheelbase
MIN_CLEARANCE = 80  # content units under the body
MIN_RAMP = 24  # degrees: the slope that the overhanging ends must clear


def check(course):
    for rule in (_on_the_board, _counts, _one_size_a_part, _no_overlaps, _in_one_piece, _can_drive):
        for origin, reason in rule(course):
            raise BadSource(f"{origin}: {reason}")


def _on_the_board(course):
    for piece in course.pieces:
        if not (FREE_BOARD.holds(*piece.box[:2]) and FREE_BOARD.holds(*piece.box[2:])):
            yield piece.origin, "the car is too large for the board"


def _counts(course):
    if not course.of_kind("block") or len(course.of_kind("wheel")) < 2:
        yield course.file, "a car needs a brick and two wheels"
    for kind, limit in MAX_COUNT.items():
        if len(course.of_kind(kind)) > limit:
            yield course.file, f"the editor allows only {limit} parts of the type '{kind}'"


def _one_size_a_part(course):
    widths = {}
    for piece in course.pieces:
        if not math.isclose(widths.setdefault(piece.part.name, piece.box.width), piece.box.width):
            yield piece.origin, "one toolbar icon stands for all copies of a part, so they must be of one size"


def _no_overlaps(course):
    for first, second in itertools.combinations(course.of_kind("block"), 2):
        if _overlap(first, second):
            yield second.origin, f"overlaps a brick of line {first.origin.rpartition(':')[2]}"


def _overlap(first, second):
    match bool(holes_of(first.part)), bool(holes_of(second.part)):
        case False, False:
            return first.box.shrunk(OVERLAP_INSET).touches(second.box.shrunk(OVERLAP_INSET))
        case True, True:
            return bool(_filled_cells(first) & _filled_cells(second))
    body, brick = (first, second) if holes_of(first.part) else (second, first)
    return any(brick.box.holds((column - 0.5) * HALF_WIDTH, (row - 0.5) * HALF_HEIGHT)
               for row, column in _filled_cells(body))


def _filled_cells(body):
    def span(low, high, step):
        return range(math.ceil(low / step + 0.5), math.ceil(high / step - 0.5) + 1)

    left, top, right, bottom = body.box
    cells = itertools.product(span(top, bottom, HALF_HEIGHT), span(left, right, HALF_WIDTH))
    return {cell for number, cell in enumerate(cells, 1) if number not in holes_of(body.part)}


def _in_one_piece(course):
    joined, loose = course.pieces[:1], course.pieces[1:]
    for piece in joined:  # grows as it is walked
        joined += [other for other in loose if other.box.shrunk(-1).touches(piece.box)]
        loose = [other for other in loose if other not in joined]
    for piece in loose:
        yield piece.origin, "floats clear of the car"


def _can_drive(course):
    car = bounds_of(course.pieces)
    contacts = [wheel.box.centre[0] for wheel in course.of_kind("wheel") if car.bottom - wheel.box.bottom < 1]
    back, front = min(contacts, default=0), max(contacts, default=0)
    if front - back < max(car.width * MIN_WHEELBASE, car.height / MAX_HEIGHT):
        yield course.file, "the wheels that reach the ground are too close together for a car of this size"
    for piece in course.of_kind("block") + course.of_kind("paster"):
        overhang = max(back - piece.box.left, piece.box.right - front)
        if car.bottom - piece.box.bottom < max(MIN_CLEARANCE, overhang * math.tan(math.radians(MIN_RAMP))):
            yield piece.origin, "hangs so low that it would catch on a slope"
