"""The driving scenes' buttons, prop toolbar and tool kit, and what they draw around a level."""

from art.interface import symbols
from art.interface.scenery import CLOUDS, Ridge, cloud
from art.interface.widgets import button, put_all
from art.kit import palette
from art.kit.look import flat, toy, tube
from art.kit.palette import GO, INK, STOP, WHITE
from art.kit.shapes import box, circle, line, path, polygon, rect
from art.kit.svg import around, centred, clip, fade, fill, glow, gradient, mirrored, picture, stroke

# The other buttons stand 0.75 and 0.8 of the go button's picture away from it.
GO_BUTTON = {"disc": 228, "size": 330}
SIDE_BUTTON = {"disc": 210, "size": 260}
TOOL_BUTTON = 172
WATER_TILE_WIDTH = 993


def prop_shelf(height=360):
    """The prop toolbar's tray. It is stretched to the screen's width, so nothing changes along it: a rounded lip
    with its gloss line at the top, and one shade at the bottom, so that it reads as a shelf and not as a gap."""
    lip = palette.darker(palette.PANEL_EDGE, 0.1)
    bands = ((0, palette.outline_of(lip)), (5, lip), (22, palette.lighter(palette.PANEL_EDGE, 0.35)), (30, lip),
             (38, palette.darker(palette.PANEL, 0.06)), (48, palette.PANEL),
             (height - 30, palette.darker(palette.PANEL, 0.05)))
    return picture(64, height, (fill(rect(0, top, 64, height), colour) for top, colour in bands))


def tool_kit():
    """A speech bubble that points down at the chosen prop. Its buttons stand 28 above the centre."""
    bubble = polygon([(6, 6), (614, 6), (614, 218), (350, 218), (310, 272), (270, 218), (6, 218)],
                     [106, 106, 106, 10, 12, 10, 106])
    return picture(620, 280, fill(bubble, palette.CREAM), stroke(bubble, palette.ORANGE, 8))


def goal_flag():
    cloth = path("M-110 -230Q-40 -262 20 -230T150 -230V-70Q80 -38 20 -70T-110 -70Z")
    squares = (fill(rect(-110 + 52 * column, -280 + 52 * row, 52, 52), INK)
               for row in range(5) for column in range(5) if (row + column) % 2)
    return centred(320, 560, clip(cloth, fill(cloth, WHITE), squares), stroke(cloth, INK, 6),
                   tube(line((-118, -236), (-118, 260)), palette.SILVER, 16), toy(circle(-118, -250, 22), palette.GOLD))


def gift_box():
    band = fill(box(0, 0, 52, 400), palette.YELLOW)
    bow = path("M0 -66C20 -160 124 -146 92 -86Q70 -62 0 -66Z")
    return centred(300, 300, mirrored(toy(bow, palette.YELLOW, gloss=False)),
                   toy(rect(-112, -20, 224, 162, 18), palette.RED, band, gloss=False),
                   toy(rect(-132, -70, 264, 66, 16), palette.RED, band), flat(circle(0, -78, 22), palette.GOLD))


def water(colour, opacity, level, phase):
    """One tile of a row that scrolls."""
    waves = Ridge(WATER_TILE_WIDTH, level, (4, 16, phase))
    return picture(WATER_TILE_WIDTH, 400, fade(opacity, waves.land(colour, 400)))


def back_water():
    """Both rows flow in front of the car, which has to show through them."""
    return water(palette.darker(palette.WATER), 0.45, 40, 180)


def darkness():
    """Stretched over the screen: night, with a pool of light on the car and the road ahead."""
    night = "#14122b"
    return picture(256, 256, glow(box(114, 148, 310, 310), (night, 0), (night, 0.1), (night, 0.6), (night, 0.9)))


def snowflake():
    arm = line((0, 0), (0, -24)) + line((-7, -21), (0, -14), (7, -21))
    return centred(56, 56, around(6, stroke(arm, WHITE, 6)), fill(circle(0, 0, 10), WHITE))


def bake(out):
    put_all(out, "build", {
        "ui-icon-8": button(GO, symbols.PLAY, **GO_BUTTON),
        "ui-icon-7": button(palette.BACK, symbols.BRICKS, **GO_BUTTON),
        "ui-icon-5": button(palette.BLUE, symbols.ZOOM_OUT, **SIDE_BUTTON),
        "ui-icon-6": button(palette.BLUE, symbols.ZOOM_IN, **SIDE_BUTTON),
        "ui-icon-13": button(palette.BLUE, symbols.FLIP_ACROSS, TOOL_BUTTON),
        "ui-icon-14": button(STOP, symbols.BIN, TOOL_BUTTON),
        "ui-icon-15": button(palette.BLUE, symbols.FLIP_DOWN, TOOL_BUTTON),
        "ui-kuang2": prop_shelf(),
        "ui-kuang3": tool_kit(),
    })
    put_all(out, "game", {
        "ui4-light-1": button(palette.VIOLET, symbols.BEACON, **SIDE_BUTTON),
        "ui4-light-2": button(palette.RED, symbols.BEACON_FLASHING, **SIDE_BUTTON),
        "laba-1": button(palette.BLUE, symbols.HORN, **SIDE_BUTTON),
        "laba-2": button(palette.ORANGE, symbols.HORN_SOUNDING, **SIDE_BUTTON),
        **{f"yun-{kind + 1}": cloud(kind, 1.3) for kind in range(len(CLOUDS))},
        "goal": goal_flag(),
        "ui3-Gift-box": gift_box(),
        "road-30": water(palette.WATER, 0.45, 80, 0),
        "road-31": back_water(),
        "black": darkness(),
        "raindrop": picture(8, 150, gradient(rect(0, 0, 8, 150, 4), (WHITE, 0), WHITE)),
        "snowflake": snowflake(),
    })
