"""The older entry popup: its panel, its close button and three entries."""

from art.interface import symbols
from art.interface.common import CLOSE
from art.interface.popups import plain_panel
from art.interface.widgets import button, put_all
from art.kit import palette
from art.kit.look import symbol_line

ENTRY = 340
MAZE = symbol_line((-46, 46), (-46, -46), (46, -46), (46, 46), (-14, 46), (-14, -14), (15, -14), (15, 14), width=13)


def bake(out):
    put_all(out, "entry", {
        "entryBase": plain_panel(1500, 1040),
        "selectClose": CLOSE,
        "rescue": button(palette.RED, symbols.BEACON_FLASHING, ENTRY),
        "maze": button(palette.VIOLET, MAZE, ENTRY),
        "coolrun": button(palette.BLUE, symbols.FLAG, ENTRY),
    })
