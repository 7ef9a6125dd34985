"""Reads pieces.txt. docs/road-game.md describes what it adds to the language of the levels."""

from dataclasses import replace
from pathlib import Path

from art.pipeline.outputs import BadSource
from art.road.game.things import GATE, THINGS, acting
from art.road.game.worlds import WORLDS
from art.road.landscape import layers_of
from art.road.level import Level, Stretch, standing
from art.road.reader import Terrain, lines_of, read_lines
from art.road.sprites import ground

SOURCE = Path(__file__).parent / "pieces.txt"

# The game starts a piece 20 before the right edge of the last one's pictures.
FIRST_X = 20 - ground.BLEED
MARGIN = 800  # of level road at both ends
GATE_INSET = 500


def read_pieces(file=SOURCE):
    """{name: {Layer: items}}"""
    sections = []
    for origin, text in lines_of(file):
        match text.split():
            case ["piece", name, world] if world in WORLDS:
                sections.append((origin, name, WORLDS[world], []))
            case ["piece", *_]:
                raise BadSource(f"{origin}: write 'piece NAME WORLD'; the worlds are: {', '.join(WORLDS)}")
            case [_, *_] if not sections:
                raise BadSource(f"{origin}: this belongs to no piece")
            case [_, *_]:
                sections[-1][-1].append((origin, text))
    return {name: _layers(_piece(origin, name, world, lines), world) for origin, name, world, lines in sections}


def _piece(origin, name, world, lines):
    terrain = Terrain(Stretch(FIRST_X, MARGIN, 0))
    wishes, wait = read_lines([*lines, (origin, f"flat {MARGIN}")], terrain, THINGS)
    if terrain.y != 0:
        raise BadSource(f"{origin}: the piece must end as high as it begins, and is {-terrain.y} higher")
    if any(stretch.is_gap for stretch in terrain.stretches):
        raise BadSource(f"{origin}: a car that fell into a gap would never get out")

    # One at each end, so that the world is right whichever way the car comes.
    gate = acting(GATE, onRepeatableCollided=world.mood)
    gates = [standing(gate, x, 0) for x in (FIRST_X + GATE_INSET, terrain.x - GATE_INSET)]
    items = [item for wish in wishes for item in wish.items(terrain.stretches, terrain.x)]
    return Level(name, name, terrain.stretches, None, None, items + gates, wait)


def _layers(piece, world):
    """Without the deep rock, which is never in view and would not join that of the next piece."""
    return {layer: [replace(item, sprite=world.painted(item.sprite)) for item in items
                    if item.sprite not in (ground.DEPTHS, ground.UNDERSIDE)]
            for layer, items in layers_of(piece, world.roadside).items()}
