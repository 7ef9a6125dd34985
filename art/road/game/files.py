"""Writes each piece as a level document, and one sheet document with the bodies of their sprites."""

from itertools import count

from art.pipeline.property_lists import layer_document, pair
from art.road.game.pieces import read_pieces
from art.road.game.things import BALLOONS, BLANK, END_MARK, START_MARK
from art.road.sheet import entry_of, sheet_document
from art.road.sprites.sprite import Layer

FOLDER = "assets/levels/road"
SHEET = "pieces.pfcs"
TAGS = {START_MARK.name: 1, END_MARK.name: 2} | {balloon.name: 4 for balloon in BALLOONS.values()}


def bake_pieces(out):
    """Gives the sprites by name: their pictures lie among those of the build levels."""
    sprites = {}
    for name, layers in read_pieces().items():
        sprites |= {item.sprite.name: item.sprite for items in layers.values() for item in items}
        out.text(f"{FOLDER}/level{name}.pzcs", piece_document(layers))
    out.text(f"{FOLDER}/sprites/{SHEET}", sheet_document(list(sprites.values())))
    return sprites


def piece_document(layers):
    """The game draws the car between the two batches."""
    numbers = count(1)

    def batch(name, *members):
        return {"NodeType": "ZCBatch", "UniqueName": name, "SheetImage": "", "ZOrder": 0,
                "Children": [_node(item, next(numbers)) for layer in members for item in layers[layer]]}

    return layer_document([batch("scenery", Layer.SCENERY), batch("road", Layer.MACHINES, Layer.GROUND, Layer.THINGS)])


def _node(item, number):
    sprite = item.sprite
    node = entry_of(sprite) | {"NodeType": "ZCSprite", "UniqueName": f"{sprite.name}_{number}",
                               "FCSceneName": SHEET, "PhysicProperties": {"HandledByFC": True}}
    node["TextureProperties"] |= {"Position": pair(item.x, item.y), "Scale": pair(*item.scale), "FlipX": item.flipped,
                                  "IsDrawable": sprite.picture is not BLANK, "Tag": TAGS.get(sprite.name, 0)}
    if sprite.behaviour:
        node["CustomClassInfo"] = {"ClassName": "Default", "ClassRepresentation": sprite.behaviour}
    return node
