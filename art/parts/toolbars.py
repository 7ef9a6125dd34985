"""Bakes the editor's toolbars: for each a layout document, and its icons as one sprite sheet, or one a colour."""

from art.kit import palette
from art.parts.registry import Toolbar, all_parts

SHEETS = "assets/images/sprite"
COLOURED = (Toolbar.BRICKS, Toolbar.WINDOWS)
COLOURED_ZOOM = 1.15  # the editor enlarges the coloured lists

# In content units, as the child sees them.
MAX_WIDTH, MAX_HEIGHT = 380, 210
MIN_PITCH = 150  # a narrower icon still gets a finger's room
GAP = 50
GRID_SCALE, LOOSE_SCALE = 0.5, 0.7  # of the image: for what sits on the grid, and for wheels and stickers


def bake(out):
    for toolbar in Toolbar:
        layout_id, sheet = toolbar.value
        offered = [part for part in all_parts().values() if part.toolbar is toolbar]
        if not offered:
            continue
        if toolbar in COLOURED:
            zoom = COLOURED_ZOOM
            sheets = {f"{sheet}/{word}": [part for part in offered if part.name.split("-")[2] == word]
                      for word in palette.BRICKS}
            laid_out = sheets[f"{sheet}/white"]
        else:
            zoom, sheets, laid_out = 1, {sheet: offered}, offered
        for name, parts in sheets.items():
            out.sheet(f"{SHEETS}/{name}.png", {part.name: icon_of(part, zoom) for part in parts})
        out.json(f"assets/layout/{layout_id}.json", {"layout": [{"children": list(row_of(laid_out, zoom))}]})


def icon_of(part, zoom):
    natural = GRID_SCALE if part.category == "blocks" else LOOSE_SCALE
    scale = min(natural, MAX_WIDTH / part.width, MAX_HEIGHT / part.height) / zoom
    return part.picture.fitted(round(part.width * scale), round(part.height * scale))


def row_of(parts, zoom):
    left = 0
    for part in parts:
        icon = icon_of(part, zoom)
        room = max(icon.width, MIN_PITCH / zoom)
        yield {"key": part.name, "x": round(left + room / 2), "y": 0, "width": icon.width, "height": icon.height}
        left += room + GAP / zoom
