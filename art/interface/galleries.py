"""The cards and buttons of the two galleries, and the sharing server's spinner and failure tip."""

from art.interface import symbols
from art.interface.widgets import board, button, put_all, studs
from art.kit import palette
from art.kit.look import bead_eye, merged, round_button
from art.kit.palette import BACK, GO, INK, STOP, WHITE
from art.kit.shapes import box, circle, path, polar
from art.kit.svg import centred, fill, join, mirrored, picture, place, stroke

SWITCH = 220
SPINNER_FRAMES, SPINNER_SIZE = 12, 64

# Tabs stand 0.7 of their width apart; at this width none covers its neighbour's disc.
TAB = 540, 260
TABS = {2: (palette.PINK, symbols.SPARKLES), 3: (GO, symbols.DOWNLOAD), 4: (palette.ORANGE, symbols.TROPHY),
        5: (palette.VIOLET, symbols.UPLOAD)}


def card(width, height, stud_count, frame):
    """A big brick with a window in it. The window stays pale and plain, so that a car of any colour shows."""
    top = 34
    return picture(width, height, studs(60, top + 4, width - 120, stud_count, frame, 32, 7),
                   board(0, top, width, height - top, frame=frame, paper="#f4fbff", rim=24, radius=70))


def spinner():
    colours = palette.RED, palette.ORANGE, palette.YELLOW, palette.GREEN, palette.BLUE, palette.VIOLET
    beads = join(fill(circle(*polar(18, -56 * at), 9 - at * 0.9), colour) for at, colour in enumerate(colours))
    ring = join([fill(circle(0, 0, 31), WHITE), beads])  # the disc sets it off from the car that it turns on
    return picture(SPINNER_FRAMES * SPINNER_SIZE, SPINNER_SIZE,
                   (place(ring, (at + 0.5) * SPINNER_SIZE, SPINNER_SIZE / 2, angle=360 * at / SPINNER_FRAMES)
                    for at in range(SPINNER_FRAMES)))


def sorry_cloud():
    lobes = [circle(-56, 4, 42), circle(-4, -26, 56), circle(56, 2, 44), box(0, 20, 120, 52)]
    drops = (place(fill(path("M0 -16C16 4 10 14 0 14S-16 4 0 -16Z"), palette.BLUE), x, y)
             for x, y in ((-48, 76), (0, 86), (48, 76)))
    return centred(210, 210, merged(lobes, palette.lighter(palette.PANEL_EDGE), 4, shade=12), drops,
                   mirrored(bead_eye(26, -8, 9)), stroke(path("M-14 24Q0 10 14 24"), INK, 6))


def tab(colour, symbol, chosen):
    if not chosen:
        return button(palette.lighter(colour, 0.25), symbol, 190, TAB)
    return centred(*TAB, fill(circle(0, -2, 126), palette.YELLOW), round_button(colour, symbol, 236).at(0, 0))


def bake(out):
    put_all(out, "gallery", {
        "gallery_base": card(820, 780, 4, palette.GOLD),
        "ui2-camera-1": button(palette.BLUE, symbols.CAMERA, SWITCH),
        "ui2-camera-2": button(GO, symbols.TICK, SWITCH),
        "ui2-delete-1": button(STOP, symbols.BIN, SWITCH),
        "ui2-delete-2": button(GO, symbols.TICK, SWITCH),
    })
    put_all(out, "webview", {
        "back": button(BACK, symbols.RETURN, 220, (460, 260)),
        **{f"ui7-icon-{number}-{face}": tab(colour, symbol, chosen=face == 2)
           for number, (colour, symbol) in TABS.items() for face in (1, 2)},
        "ui7-icon-3-3": button(GO, symbols.DOWNLOAD, 300),
        "ui7-icon-5-3": button(GO, symbols.UPLOAD, 300),
        "ui7-icon-6-1": centred(56, 130, place(symbols.DOWNLOAD.replace(WHITE, palette.GREY), 0, 0, 0.38)),
        "ui7-dian-1": button(GO, symbols.TICK, 100),
        "ui7-kuang-2-1": card(572, 736, 3, palette.BLUE),
        "ui5-kuang": card(1040, 1300, 5, palette.BLUE),
        "ui7-kuang-1-1": picture(1700, 480, board(0, 0, 1700, 480, frame=palette.ORANGE)),
        "ui7-icon-1-1": sorry_cloud(),
        "loading-sprite": spinner(),
    })
