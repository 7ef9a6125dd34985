"""The editor's first hint: a hand that taps, or on the desktop a pointer that clicks."""

from art.interface.widgets import DESKTOP
from art.kit import palette
from art.kit.look import flat, merged
from art.kit.palette import INK, WHITE
from art.kit.shapes import box, circle, line, polygon
from art.kit.svg import fill, join, move, picture, place, stroke
from art.pipeline.outputs import sheet_record

FRAME_WIDTH, FRAME_HEIGHT, GAP = 148, 140, 8
TOUCH = 40, 38

# For each frame: how far the finger is lifted, and the ripple's radius.
TAP = ((1, 0), (0.6, 0), (0.15, 0), (0, 14), (0, 23), (0.3, 32), (0.75, 0), (1, 0))


def glove():
    """The finger's tip is on the origin."""
    parts = [box(0, 34, 21, 68, 10.5), box(12, 66, 58, 50, 20), circle(19, 43, 10), circle(33, 48, 9),
             polygon([(-34, 52), (-22, 42), (0, 66), (-10, 84)], 9)]
    return join(stroke(sum(parts[1:], parts[0]), INK, 8), merged(parts, WHITE, outline=0, shade=5),
                stroke(line((10, 38), (10, 50)) + line((26, 44), (26, 53)), INK, 3),
                flat(box(12, 93, 48, 14, 6), palette.BACK, 4))


def pointer():
    arrow = polygon([(0, 0), (34, 68), (10, 62), (10, 94), (-10, 94), (-10, 62), (-34, 68)], 5)
    return fill(arrow, WHITE) + stroke(arrow, INK, 6)


def frame(cursor, lift, ripple):
    return join(ripple and stroke(circle(*TOUCH, ripple), palette.BACK, 7, 1.25 - ripple / 40),
                place(cursor, TOUCH[0] + 12 * lift, TOUCH[1] + 6 * lift, 0.88 + 0.04 * lift, -42))


def bake(out):
    """The game knows this sheet's layout, one column, so it is not packed."""
    frames = {str(at + 1): (GAP, GAP + at * (FRAME_HEIGHT + GAP), FRAME_WIDTH, FRAME_HEIGHT) for at in range(len(TAP))}
    for prefix, cursor in (("", glove()), (DESKTOP, pointer())):
        sheet = picture(GAP + FRAME_WIDTH, len(TAP) * (FRAME_HEIGHT + GAP),
                        (move(x, y, frame(cursor, *pose)) for (x, y, _, _), pose in zip(frames.values(), TAP)))
        out.picture(f"assets/images/sprite/{prefix}hand.png", sheet)
        out.json(f"assets/images/sprite/{prefix}hand.json", sheet_record(sheet, frames))
