"""The older toolbar's lists: a level document for each, and the sheets of "blocks.pfcs" that hold their icons."""

from art.parts.registry import Toolbar, all_parts
from art.parts.toolbars import icon_of, row_of
from art.pipeline.outputs import pack
from art.pipeline.property_lists import layer_document, pair, sheets_document, sprite_entry

FOLDER = "assets/levels/blocks"
SHEETS = "blocks.pfcs"
WHEEL_SIZES = {"2_1": ("", 1), "2_2": ("-m", 0.75), "2_3": ("-s", 0.5)}  # the name's ending, and the scale


def bake(out):
    lists = {"1": _offered(Toolbar.BRICKS, "white"), "3": _offered(Toolbar.LIGHTS) + _offered(Toolbar.MIX),
             "4": _offered(Toolbar.WINDOWS, "blue")}
    wheels = _offered(Toolbar.WHEELS)
    frames = _bake_sheets(out, _offered(Toolbar.BRICKS) + wheels + lists["3"] + lists["4"])
    for layout_id, parts in lists.items():
        out.text(f"{FOLDER}/layout{layout_id}.pzcs", _layout(parts, frames))
    for layout_id, (ending, scale) in WHEEL_SIZES.items():
        out.text(f"{FOLDER}/layout{layout_id}.pzcs", _layout(wheels, frames, ending, scale))


def _colour(part):
    return part.name.split("-")[2]


def _offered(toolbar, colour=None):
    return [part for part in all_parts().values() if part.toolbar is toolbar and colour in (None, _colour(part))]


def _sheet_of(part):
    """As `Config::iconSheetName` has it."""
    return f"blocks_{_colour(part)}" if part.category == "blocks" and _colour(part) != "white" else part.category


def _entry(part, frames, **placement):
    sheet = _sheet_of(part)
    return sprite_entry(part.name, sheet, frames[part.name], **placement) | {"SheetImage": f"{sheet}.png"}


def _bake_sheets(out, parts):
    """Gives every part's frame, by name."""
    frames, sheets = {}, []
    for name in sorted({_sheet_of(part) for part in parts}):
        members = [part for part in parts if _sheet_of(part) == name]
        picture, packed = pack({part.name: icon_of(part, 1) for part in members})
        frames |= packed
        out.picture(f"{FOLDER}/sprites/{name}.png", picture, half=False, register=False)
        sheets.append({"SheetName": name, "NpotSize": pair(picture.width, picture.height),
                       "Sheet_Sprites_Info": {part.name: _entry(part, frames) for part in members}})
    out.text(f"{FOLDER}/sprites/{SHEETS}", sheets_document(sheets))
    return frames


def _layout(parts, frames, ending="", scale=1):
    sprites = [_entry(part, frames, position=(place["x"], place["y"]), scale=scale)
               | {"NodeType": "ZCSprite", "UniqueName": part.name + ending, "FCSceneName": SHEETS}
               for part, place in zip(parts, row_of(parts, 1))]
    return layer_document(sprites)
