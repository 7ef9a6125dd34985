"""Bakes each course's folder, and the dashed outlines of the parts that the courses use."""

import re
from pathlib import Path

from art.courses import rules
from art.courses.board import GRID_SCALE, HALF_HEIGHT, HALF_WIDTH, bounds_of
from art.courses.reader import read_course
from art.kit.svg import move, picture, scale
from art.parts.images import OUTLINES, dashed_outline, path_in
from art.parts.registry import all_parts
from art.pipeline.outputs import BadSource

CARS = Path(__file__).parent / "cars"
THUMB_SIZE = 760, 620  # pixels that the car fills on its card
BODY_SCALE = 0.3  # pixels a content unit
BORDER = 8  # transparent pixels round both pictures
CHANGES = ("fixed-gap;grid-half-move;grid-scale-1.5;block-image-scale-0.5;restore-grid-scale-1;"
           "record-docuemnt-width-height;wheel-anchorY-1")

# What the running car shows as animated equipment, and so leaves out of its body picture.
EQUIPMENT = re.compile(
    r"equips-light-(green|red)-.*"
    r"|pasters-new-(pasters-82|yanchong-[123])"
    r"|pasters-character-(animal-(cayman|dog|frog|lion|tiger|wolf)|spine-(girl2?|kesur|policeman))"
    r"|pasters-mix-spine-(zhongxinqiu|luoxuanj|guang[23])")


def bake(out):
    courses = {}
    for course in map(read_course, sorted(CARS.glob("*.txt"))):
        if courses.setdefault(course.key, course) is not course:
            raise BadSource(f"{course.file}: {courses[course.key].file} has the same key")
        rules.check(course)
        _bake_folder(out, course)
    for name in sorted({_outline_name(piece.part) for course in courses.values() for piece in course.pieces}):
        part = all_parts()[name]
        out.picture(path_in(OUTLINES, part), dashed_outline(part))


def _outline_name(part):
    """Bricks of every colour share the white one's outline."""
    fields = part.name.split("-")
    return "-".join([*fields[:2], "white", *fields[3:]]) if part.category == "blocks" else part.name


def _bake_folder(out, course):
    car = bounds_of(course.pieces)
    thumb = _portrait(course.pieces, car, min(THUMB_SIZE[0] / car.width, THUMB_SIZE[1] / car.height))
    # The game centres the body picture on everything but the wheels, hidden equipment included.
    carried = [piece for piece in course.pieces if piece.part.kind != "wheel"]
    still = [piece for piece in carried if not EQUIPMENT.fullmatch(piece.part.name)]
    body = _portrait(still, bounds_of(carried), BODY_SCALE)

    folder = f"assets/course/{course.key}"
    out.picture(f"{folder}/thumb.png", thumb)
    out.picture(f"{folder}/body.png", body, half=False)  # the game goes by this file's own size
    out.json(f"{folder}/data.json", {
        "children": [_record(piece) for piece in course.pieces],
        "gridScale": GRID_SCALE,
        "_mark": {"tag": CHANGES, "gridScale": GRID_SCALE, "girdVersion": "3.6", "gridOrigin": [0, 0]},
        "version": 1,
        "ipadPro": True,
        "imageWH": {name: [shown.width - 2 * BORDER, shown.height - 2 * BORDER]
                    for name, shown in (("body", body), ("thumb", thumb))}})


def _portrait(pieces, frame, zoom):
    def drawn(piece):
        part, box = piece.part, piece.box
        return move(box.left - frame.left, box.top - frame.top,
                    scale((box.width / part.width, box.height / part.height), part.drawing))

    return picture(frame.width * zoom + 2 * BORDER, frame.height * zoom + 2 * BORDER,
                   move(BORDER, BORDER, scale(zoom, map(drawn, pieces))))


def _record(piece):
    part, box = piece.part, piece.box
    size = _tidy(box.size)
    record = {"name": part.name, "blockType": part.kind, "rotation": 0, "contentWH": size}
    if part.kind == "block":
        cell = f"{round(box.bottom / HALF_HEIGHT)},{round(box.left / HALF_WIDTH) + 1}"
        return record | {"position": [box.left, box.bottom], "anchor": [0, 1], "scale": [1, 1], "wh": size,
                         "gridId": cell}
    return record | {"position": _tidy(box.centre), "anchor": [0.5, 0.5],
                     "scale": _tidy([box.width / part.width] * 2), "wh": [part.width, part.height]}


def _tidy(numbers):
    return [round(number, 5) for number in numbers]
