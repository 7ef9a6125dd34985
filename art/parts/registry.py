"""The register of car parts.

Any module under `parts/` that defines `parts()`, yielding `Part`s, is found by itself. A part's image,
thumbnail, dashed outline and toolbar icon all follow from that one entry.
"""

import enum
import functools
import importlib
import pkgutil
from dataclasses import dataclass

from art.kit.svg import Picture
from art.pipeline.outputs import BadSource

CELL_WIDTH, CELL_HEIGHT = 200, 150  # pixels of one grid cell in a part's image


class Toolbar(enum.Enum):
    """The editor's lists. The value is the layout's id and the name of its sprite sheet."""

    BRICKS = ("1", "blocks/normal")
    WHEELS = ("2", "equips/tire")
    LIGHTS = ("3", "equips/light")
    WINDOWS = ("4", "blocks/window")
    MIX = ("5_1", "pasters/mix")
    LETTERS = ("5_2", "pasters/letter")
    CHARACTERS = ("5_3", "pasters/character")
    MIX2 = ("5_4", "pasters/mix2")


@dataclass(frozen=True)
class Part:
    """One part. The editor shows bricks, windows and lights at 0.63 of their size, the rest at about 0.5."""

    name: str  # "category-type-kind-number"; saved cars refer to it, so it never changes
    width: int  # pixels
    height: int
    drawing: str  # SVG elements within (0, 0) to (width, height)
    toolbar: Toolbar | None = None  # None: only courses and old cars use it
    order: int = 0  # place in the toolbar; parts of equal order keep the order they were declared in
    contour: str | None = None  # SVG path for the dashed outline; None: traced from the drawing

    @property
    def picture(self):
        return Picture(self.width, self.height, self.drawing)

    @property
    def category(self):
        return self.name.split("-")[0]

    @property
    def kind(self):
        """One of "block" (anything that sits on the grid), "wheel" or "paster", as the game derives it."""
        type_field = self.name.split("-")[1]
        if self.category == "pasters" or type_field == "paster":
            return "paster"
        return "wheel" if type_field == "tire" else "block"


@functools.cache
def all_parts():
    """Every part by name, in toolbar order."""
    package = importlib.import_module(__package__)
    found = {}
    for entry in pkgutil.walk_packages(package.__path__, f"{__package__}."):
        declare = getattr(importlib.import_module(entry.name), "parts", None)
        for part in declare() if callable(declare) else ():
            if part.name in found:
                raise BadSource(f"{entry.name}: the part {part.name} is declared twice")
            found[part.name] = part
    return dict(sorted(found.items(), key=lambda item: item[1].order))
