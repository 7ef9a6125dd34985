"""The buttons, papers and toys of the developer scenes, and the font of their Chinese labels."""

from pathlib import Path

from art.interface import mascot, symbols
from art.interface.widgets import board, button, happy_star, put_all
from art.kit import palette
from art.kit.look import flat, toy, tube
from art.kit.measure import trimmed
from art.kit.palette import BACK, STOP, WHITE
from art.kit.shapes import box, circle, ellipse, line, path, rect, star
from art.kit.svg import around, centred, fill, gradient, join, picture, stroke
from art.pipeline.outputs import BadSource
from art.puppets.rig import FOLDER

CHINESE_FONT = Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
PLATE = circle(0, 0, 690)


def with_hover(name, colour, symbol, disc=240):
    return {name: button(colour, symbol, disc), f"{name}_hover": button(palette.darker(colour), symbol, disc)}


def table_top():
    return picture(64, 64, gradient(rect(0, 0, 64, 64), palette.SKY_LOW, palette.PANEL, palette.PANEL_EDGE))


def plate():
    return centred(1400, 1400, flat(PLATE, palette.SNOW, 10), stroke(circle(0, 0, 470), palette.SILVER, 10),
                   around(12, fill(star(0, -585, 50), palette.lighter(palette.BLUE))))


def scissor_half():
    """The hinge is in the middle of the picture."""
    return centred(380, 200, flat(path("M-40 -4Q30 -44 170 0L0 14Z"), palette.SILVER, 5),
                   tube(line((-20, 6), (-80, 30)) + ellipse(-122, 44, 44, 30), palette.RED, 16, 5),
                   flat(circle(0, 0, 11), palette.GOLD, 4))


def letter_frame():
    edge = box(0, 0, 168, 204, 20)
    return centred(180, 216, fill(edge, WHITE, 0.7), stroke(edge, palette.TEAL, 6, dash=(16, 14)))


def pear():
    fruit = path("M0 -90C44 -90 34 -36 62 0C104 60 56 104 0 104S-104 60 -62 0C-34 -36 -44 -90 0 -90Z")
    return join(stroke(path("M0 -86Q2 -110 14 -124"), palette.BROWN, 10), toy(fruit, palette.LIME, gloss=(-34, 10)))


def above_label(drawing):
    """A game's button has its name across the middle."""
    return centred(420, 420, drawing.at(0, -104))


def bake(out):
    put_all(out, "common", with_hover("btn_back", BACK, symbols.BACKWARD, 190))
    put_all(out, "select", with_hover("share", palette.BLUE, symbols.GLOBE) | {
        "music_on": button(palette.VIOLET, symbols.NOTE), "music_off": button(palette.GREY, symbols.NOTE_OFF)})
    put_all(out, "draw", {
        "back": button(BACK, symbols.BACKWARD),
        "close": button(STOP, symbols.CROSS, 180),
        "ffffff": centred(200, 200, toy(box(0, 0, 188, 188, 40), palette.CREAM, gloss=False)),
        "bg": table_top(),
        "basePaper": picture(1500, 1700, board(0, 0, 1500, 1700)),
        "gridline": letter_frame(),
        "scissor": scissor_half()})
    put_all(out, "home", {"start": button(STOP, symbols.BIN, 480)})
    put_all(out, "scene", {"t1": centred(280, 280, happy_star(0, 10, 135))})
    put_all(out, "dog", {"ball": centred(130, 130, toy(circle(0, 0, 60), palette.RED, fill(star(0, 0, 36), WHITE)))})
    put_all(out, "game", {
        "base": centred(420, 420, toy(circle(0, 0, 204), palette.CREAM, gloss=False)),
        "car": above_label(trimmed(mascot.car()).fitted(220, 150)),
        "pear": above_label(centred(200, 260, pear()).fitted(150, 150))})

    out.picture(f"{FOLDER}/material/images/1.png", plate())
    out.picture(f"{FOLDER}/material/images/plate_mask.png", centred(1400, 1400, fill(circle(0, 0, 696), WHITE)))
    for name, shape in {"brushMarker": circle(0, 0, 31), "brush_paper_circle": circle(0, 0, 31),
                        "square": box(0, 0, 64, 64)}.items():
        out.picture(f"assets/images/brushes/{name}.png", centred(64, 64, fill(shape, WHITE)))

    if not CHINESE_FONT.exists():
        raise BadSource(f"{CHINESE_FONT} is missing: install fonts-wqy-microhei")
    out.copy("assets/fonts/chinese.ttc", CHINESE_FONT)
