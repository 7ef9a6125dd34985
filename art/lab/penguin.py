"""The figure that is cut out, fitted together and painted, with its outlines, masks and sheets of paper."""

from art.kit import palette
from art.kit.look import flat, merged
from art.kit.measure import box_of
from art.kit.palette import BLUSH, ORANGE, SNOW, STEEL, WHITE
from art.kit.shapes import circle, ellipse, polygon, rect
from art.kit.svg import fill, join, mirrored, picture, scale, stroke
from art.parts.stickers.drivers.driver import wide_eye
from art.puppets.rig import FOLDER, Piece, Puppet

ROLE = "course_penguin"
PATH = f"penguins/{ROLE}"
ZOOM = 4
EDGE = 2

FACE = join(fill(circle(-22, -2, 30) + circle(22, -2, 30) + ellipse(0, 24, 44, 26), SNOW),
            wide_eye(-23, -6, 12), wide_eye(23, -6, 12), mirrored(fill(ellipse(34, 20, 9, 6), BLUSH)),
            flat(polygon([(-16, 14), (0, 7), (16, 14), (0, 33)], 6), ORANGE, EDGE))

# Back to front: the shape, what is printed on it, and further settings of the slot.
MATERIALS = {
    "left-wing": (ellipse(-84, 112, 24, 52), None, ""),
    "right-wing": (ellipse(84, 112, 24, 52), None, ""),
    "body": (ellipse(0, 126, 72, 84), fill(ellipse(0, 136, 50, 62), SNOW), "_manual_1"),
    "head": (ellipse(0, 0, 64, 56), FACE, "_manual_1"),
}
FEET = merged([ellipse(-26, 210, 32, 14), ellipse(26, 210, 32, 14)], ORANGE, EDGE)

PAPERS = {"2": (1400, 900, palette.lighter(palette.YELLOW, 0.5)), "4": (900, 640, palette.lighter(palette.PINK, 0.5))}
LAYOUT = {"materials": [
    {"name": "2", "x": 0, "y": -380, "fly": {"x": -900, "y": 0},
     "pieces": [{"name": "body", "x": -330, "y": 0}, {"name": "head", "x": 340, "y": 0, "rotation": 10}]},
    {"name": "4", "x": 0, "y": 520, "fly": {"x": 900, "y": 0},
     "pieces": [{"name": "left-wing", "x": -190, "y": 0, "rotation": -12},
                {"name": "right-wing", "x": 190, "y": 0, "rotation": 12}]}]}


def _piece(out, name, drawing, shape, settings):
    """Its outlines and its mask are cut to the same box as its picture."""
    frame = box_of(scale(ZOOM, drawing)).shrunk(-32)
    for folder, extra in {"outlines": stroke(shape, WHITE, 4), "outlines2": stroke(shape, WHITE, 14),
                          "masks": fill(shape, WHITE)}.items():
        out.picture(f"{FOLDER}_ext/{PATH}/{folder}/{name}.png", frame.cut(scale(ZOOM, extra)))
    return Piece(name, drawing, box=frame, settings=f"name_{name}_movable_1{settings}")


def bake(out):
    pieces = [_piece(out, name, flat(shape, STEEL, EDGE) + join(printed), shape, f"_material_1{settings}")
              for name, (shape, printed, settings) in MATERIALS.items()]
    pieces.append(_piece(out, "feet", FEET, ellipse(-26, 210, 32, 14) + ellipse(26, 210, 32, 14), ""))
    Puppet(PATH, tuple(pieces), (), ZOOM).bake_into(out)

    for name, (width, height, colour) in PAPERS.items():
        sheet = flat(rect(4, 4, width - 8, height - 8, 30), colour)
        out.picture(f"{FOLDER}/material/images/{name}.png", picture(width, height, sheet))
    # The recorder looks for the layout beside the figure, everything else among the materials.
    for folder in ("material", PATH):
        out.json(f"{FOLDER}/{folder}/export/{ROLE}.json", LAYOUT)
