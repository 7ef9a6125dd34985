"""Contact sheets: many pictures side by side with their names and sizes, to be judged by eye."""

import math
import re
from pathlib import PurePath

from art.kit import palette, svg
from art.kit.shapes import box, rect
from art.pipeline import families
from art.pipeline.outputs import Drawing
from art.pipeline.rasteriser import rasterise

FOLDER = "sheets"
PAGE_WIDTH = 1920
MAX_PAGE_HEIGHT = 1500
LABEL_HEIGHT = 34
MARGIN = 6


def make_sheets(build_folder, prefix, pattern="", cell=240, background=palette.SKY):
    """Draws the pictures of the families under `prefix` whose paths match `pattern`. Gives the pages' files."""
    drawings = {path: output.recipe for family in families.find([prefix])
                for path, output in families.collect(family, build_folder).items()
                if isinstance(output.recipe, Drawing) and re.search(pattern, path)}
    cells = [_cell(path, drawing, cell) for path, drawing in drawings.items()]
    columns = max(PAGE_WIDTH // cell, 1)
    per_page = columns * max(MAX_PAGE_HEIGHT // (cell + LABEL_HEIGHT), 1)

    (build_folder / FOLDER).mkdir(exist_ok=True)
    for old in (build_folder / FOLDER).glob(f"{prefix}-*.png"):
        old.unlink()
    pages = []
    for number, first in enumerate(range(0, len(cells), per_page), 1):
        page = _page(cells[first:first + per_page], columns, cell, background)
        name = f"{FOLDER}/{prefix}-{number}.png"
        pages.append(Drawing(page.document(), ((name, page.width, page.height),), name))
    rasterise(pages, build_folder)
    return [build_folder / page.source for page in pages]


def _cell(path, drawing, cell):
    width, height = map(int, re.search(r'viewBox="0 0 (\d+) (\d+)"', drawing.document).groups())
    scale = min((cell - 2 * MARGIN) / max(width, height), 1)
    middle = cell / 2
    folder, name = PurePath(path).parent.name, PurePath(path).stem
    return svg.join(
        svg.stroke(box(middle, middle, width * scale, height * scale), palette.INK, 1, opacity=0.15),
        svg.Picture(width, height, drawing.document).at(middle, middle, scale),
        svg.text(name, middle, cell + 6, min(14, 1.8 * cell / len(name)), palette.INK),
        svg.text(f"{folder}  {width}x{height}", middle, cell + 22, 11, palette.STEEL))


def _page(cells, columns, cell, background):
    row_height = cell + LABEL_HEIGHT
    width, height = min(columns, len(cells)) * cell, math.ceil(len(cells) / columns) * row_height
    return svg.picture(width, height, svg.fill(rect(0, 0, width, height), background),
                       (svg.move(at % columns * cell, at // columns * row_height, part)
                        for at, part in enumerate(cells)))
