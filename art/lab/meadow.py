"""The level in which the dog walks. The foot of the canvas is at y = 2732, and the dog starts at x = 1024."""

from art.interface import scenery
from art.kit import palette
from art.kit.measure import trimmed
from art.kit.shapes import path, rect
from art.kit.svg import fill, picture
from art.pipeline.outputs import pack
from art.pipeline.property_lists import document, pair, sheets_document, sprite_entry

FOLDER = "assets/levels/dog"
SHEET = "meadow"
GROUND = 2630
TAGS = {"ground": 1, "tree": 2, "fence": 3}


def _pictures():
    ground = fill(rect(0, 0, 512, 64), palette.SOIL), fill(rect(0, 0, 512, 22), palette.LEAF)
    return {"ground": picture(512, 64, ground),
            "hill": picture(800, 300, fill(path("M0 300C200 300 220 4 400 4S600 300 800 300Z"), palette.HILL_MIDDLE)),
            "tree": trimmed(scenery.tree(fruit=palette.RED)),
            "fence": trimmed(scenery.fence(5))}


def bake(out):
    sheet, frames = pack(_pictures())

    def row(name, places, scale, foot=GROUND + 6):
        for number, x in enumerate(places):
            node = sprite_entry(name, SHEET, frames[name], (x, foot - frames[name][3] * scale / 2), scale)
            node["TextureProperties"]["Tag"] = TAGS.get(name, 0)
            yield node | {"NodeType": "ZCSprite", "UniqueName": f"{name}_{number}", "FCSceneName": f"{SHEET}.pfcs",
                          "SheetImage": f"{SHEET}.png"}

    def batch(name, *rows):
        return {"NodeType": "ZCBatch", "UniqueName": name, "SheetImage": f"{SHEET}.png", "ZOrder": 0,
                "Children": [node for nodes in rows for node in nodes]}

    batches = [batch("hill", row("hill", range(-6000, 8000, 1500), 2.5)),
               batch("tree", row("tree", range(-6300, 8000, 950), 2)),
               batch("scene", row("fence", (-1500, 3550), 2),
                     row("ground", range(-7000, 9000, 1000), 2, GROUND + 128))]
    out.picture(f"{FOLDER}/sprites/{SHEET}.png", sheet)
    out.text(f"{FOLDER}/sprites/{SHEET}.pfcs", sheets_document([{
        "SheetName": SHEET, "NpotSize": pair(sheet.width, sheet.height),
        "Sheet_Sprites_Info": {name: sprite_entry(name, SHEET, frame) for name, frame in frames.items()}}]))
    out.text(f"{FOLDER}/level2.pzcs", document({
        "Author": "Tumblewheels", "CreatedWith": "Zonecraft", "Gravity": pair(0, 0), "JOINTS_INFO": [],
        "PARALLAX_INFO": [],
        "NODES_INFO": [{"NodeType": "ZCLayer", "UniqueName": "MAIN_LAYER", "ZOrder": 0, "Children": batches}]}))
