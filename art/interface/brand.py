"""The game's name as a picture, its icons, and the font that stands beside them."""

from pathlib import Path

from art.interface import mascot, scenery
from art.interface.widgets import brick
from art.kit import palette
from art.kit.look import ground_shadow
from art.kit.palette import WHITE
from art.kit.shapes import circle, rect
from art.kit.svg import clip, fill, gradient, join, move, picture, place, text
from art.pipeline.outputs import BadSource

# The desktop names the icon by the game's id, and looks for it at these sizes of its icon theme.
DESKTOP_ICON = "tumblewheels.game.Tumblewheels.png"
DESKTOP_ICON_SIZES = (48, 64, 128, 256, 512)

SYSTEM_FONT = Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")

# Letter, colour, x, y, tilt.
TUMBLING_LETTERS = (
    ("T", palette.TANGERINE, 200, 196, -12),
    ("u", palette.YELLOW, 410, 190, 7),
    ("m", palette.GREEN, 700, 160, -5),
    ("b", palette.BLUE, 1002, 172, 8),
    ("l", palette.VIOLET, 1180, 178, -6),
    ("e", palette.PINK, 1352, 190, 14),
)


def _letter(sign, colour, size):
    def layer(paint, spread):
        return text(sign, 0, 0, size, paint, paint, spread)

    return join(move(0, 8, layer(palette.outline_of(colour), 16)), layer(palette.outline_of(colour), 16),
                move(0, 8, layer(palette.shade_of(colour), 7)), layer(colour, 7))


def title():
    """The first half of the name tumbles about on a brick car that carries the second.

    It is shown small, about a fifth of the screen's width, so it is as wide as its registered size and has fat
    letters and few details."""
    rims = (place(move(0, 4, text(sign, 0, 0, 370, WHITE, WHITE, 36)), x, y, angle=tilt)
            for sign, _, x, y, tilt in TUMBLING_LETTERS)
    letters = (place(_letter(sign, colour, 370), x, y, angle=tilt) for sign, colour, x, y, tilt in TUMBLING_LETTERS)
    edge = palette.outline_of(palette.RED)
    return picture(1540, 672, rims, brick(150, 344, 1240, 236, 7, palette.RED, outline=12), letters,
                   text("wheels", 770, 466, 232, edge, edge, 12), text("wheels", 770, 458, 232, WHITE, WHITE, 6),
                   mascot.wheel(300, 584, 84), mascot.wheel(1240, 584, 84, angle=20))


def icon():
    tile = rect(0, 0, 1024, 1024, 220)
    return picture(1024, 1024, clip(
        tile, gradient(tile, palette.SKY_HIGH, palette.SKY_LOW), fill(circle(860, 170, 100), palette.YELLOW),
        scenery.cloud(1).at(170, 170, 0.6), scenery.Ridge(1024, 660, (1, 50, 200)).land(palette.HILL_NEAR, 1024),
        fill(rect(0, 790, 1024, 240), palette.ROAD), fill(rect(0, 780, 1024, 20), palette.CREAM),
        ground_shadow(512, 890, 800), place(mascot.car(), 514, 626, 1.42, -5)))


def bake(out):
    out.picture("assets/images/logo/logo.png", title().fitted(369, 161), density=2)
    out.picture("Icon.png", icon())
    out.picture("Icon-xxhdpi.png", icon().fitted(144, 144))
    for size in DESKTOP_ICON_SIZES:
        out.picture(f"icons/hicolor/{size}x{size}/apps/{DESKTOP_ICON}", icon().fitted(size, size), half=False,
                    register=False)
    if not SYSTEM_FONT.exists():
        raise BadSource(f"{SYSTEM_FONT} is missing: install fonts-quicksand")
    out.copy(SYSTEM_FONT.name, SYSTEM_FONT)
