"""Bakes the levels, their list, the road game's pieces, and the pictures and the sheet of every sprite."""

from art.road.document import level_document
from art.road.game.files import bake_pieces
from art.road.landscape import layers_of
from art.road.reader import read_levels
from art.road.sheet import sheet_document
from art.road.sprites.catalogue import THINGS

LEVELS = "assets/levels/build"
IMAGES = "assets/images/scene/build"


def bake(out):
    levels = read_levels()
    sprites = {sprite.name: sprite for sprite in THINGS.values()}
    for level in levels:
        layers = layers_of(level)
        sprites |= {item.sprite.name: item.sprite for items in layers.values() for item in items}
        out.text(f"{LEVELS}/{level.name}.xml", level_document(level.name, layers))
    out.json(f"{LEVELS}/levels.setting", [level.name for level in levels])
    out.text(f"{LEVELS}/sprites/road.pfcs", sheet_document(list(sprites.values())))
    sprites |= bake_pieces(out)
    for name, sprite in sprites.items():
        out.picture(f"{IMAGES}/{'kuai' if sprite.is_block else 'props'}/{name}.png", sprite.picture)
        if sprite.touch:
            # The game traces the outline in this file's own pixels.
            out.picture(f"{IMAGES}/touch/{name.replace('kuai', 'kuai_bai')}.png", sprite.touch, half=False)
