"""Buttons that several scenes share, and the loading screen."""

from art.interface import mascot, symbols
from art.interface.widgets import DESKTOP, SCENE, brick, button, put_all
from art.kit import palette
from art.kit.look import ground_shadow, toy
from art.kit.palette import BACK, GO, STOP, WHITE
from art.kit.shapes import box, line, rect
from art.kit.svg import centred, fill, join, move, picture, place, stroke

# A corner button is centred 0.35 of its picture from the screen's edges.
CORNER = {"disc": 236, "size": 380}
POPUP_BUTTON = 280

EDIT = button(palette.BLUE, symbols.WRENCH, POPUP_BUTTON)
RACE = button(GO, symbols.FLAG, POPUP_BUTTON)
LEAVE = button(BACK, symbols.RETURN, POPUP_BUTTON)
REPLAY = button(palette.VIOLET, symbols.REPLAY, POPUP_BUTTON)
CLOSE = button(STOP, symbols.CROSS, 180, 260)


def hand_tab():
    """The tab that pulls a hidden button down. Its top third and left tenth are always off the screen."""
    fingers = (stroke(line((x, top), (x, 10)), WHITE, 19) for x, top in ((-21, -38), (0, -48), (21, -42), (41, -24)))
    hand = join(fingers, fill(box(10, 22, 81, 64, (0, 0, 32, 32)), WHITE),
                stroke(line((-50, 2), (-20, 36)), WHITE, 21))
    tab = rect(52, -40, 190, 340, (0, 0, 95, 95))
    return picture(260, 320, move(0, 8, stroke(tab, palette.INK, 22, 0.16)), stroke(tab, WHITE, 22),
                   toy(tab, BACK, gloss=False, shade=14, outline=4), place(hand, 146, 202, 1.05))


def loading():
    """Shown at half its size."""
    load = [place(brick(-70, -40, 140, 80, 2, colour), x, y, 0.9, angle)
            for colour, x, y, angle in ((palette.GREEN, -330, -270, -24), (palette.VIOLET, -470, -130, 18))]
    speed = (stroke(line((x, y), (x + length, y)), WHITE, 16) for x, y, length in ((-560, -20, 170), (-610, 30, 110)))
    return centred(2000, 1200, place(
        [ground_shadow(0, 188, 700), speed, mascot.puff(-410, 100, 110), mascot.puff(-520, 120, 70), load,
         place(mascot.car(), 0, -14, angle=-5)], 150, 110, 1.75))


def bake(out):
    put_all(out, "common", {
        "ui1-shou": hand_tab(),
        "ui2-back-1": button(BACK, symbols.RETURN, **CORNER),
        "back1": button(BACK, symbols.BACKWARD, **CORNER),
        "next": button(GO, symbols.FORWARD, **CORNER),
        "ui2-editor": EDIT,
        f"{DESKTOP}ui2-editor": EDIT,
        "ui2-star": RACE,
        f"{DESKTOP}ui2-star": RACE,
        "ui3-sure-1": button(GO, symbols.TICK),
        "ui4-stop": button(STOP, symbols.PAUSE, 228, 330),
        "ui4-back": LEAVE,
        "ui4-replay": REPLAY,
        "ui4-continue": button(GO, symbols.PLAY, POPUP_BUTTON),
        "ui7-icon-x": CLOSE,
        "movie": button(palette.VIOLET, symbols.MOVIE, 300),
    })
    out.picture(f"{SCENE}/loading/loading.png", loading(), density=0.5)
