"""The white symbols of the round buttons. Each is drawn around the origin, within about 60 units of it."""

from art.kit.look import symbol_line
from art.kit.palette import WHITE
from art.kit.shapes import arc, box, circle, ellipse, line, path, polar, polygon, rect, star
from art.kit.svg import around, fill, flip, join, mirrored, move, place, rotate, stroke


def _white(*shapes):
    return join(fill(shape, WHITE) for shape in shapes)


def _arrow_head(x, y, angle, size=1):
    return place(_white(polygon([(-14, -34), (32, 0), (-14, 34)], 9)), x, y, size, angle)


PLAY = _white(polygon([(-38, -62), (66, 0), (-38, 62)], 20))
PAUSE = mirrored(_white(box(25, 0, 32, 100, 13)))
FORWARD = _white(polygon([(-56, -21), (-2, -21), (-2, -60), (66, 0), (-2, 60), (-2, 21), (-56, 21)],
                         [12, 3, 14, 12, 14, 3, 12]))
BACKWARD = flip(FORWARD)
RETURN = stroke(path("M-22 -20H14C60 -20 60 44 14 44H-22"), WHITE, 23) + _arrow_head(-30, -20, 180, 1.1)
REPLAY = stroke(arc(0, 4, 43, -25, 262), WHITE, 21) + _arrow_head(4, -39, 4)
TICK = symbol_line((-42, 4), (-13, 34), (44, -32), width=27)
PLUS = around(2, symbol_line((0, 0), (0, 44), width=28), symbol_line((0, 0), (44, 0), width=28))
CROSS = rotate(45, PLUS)
INFO = _white(circle(0, -40, 15), box(0, 20, 26, 72, 12))

WRENCH = rotate(45, _white(
    path("M-13 -70C-50 -56 -46 -10 -14 0V56C-14 76 14 76 14 56V0C46 -10 50 -56 13 -70V-42C13 -28 -13 -28 -13 -42Z")
    - circle(0, 54, 6)))

BRICKS = _white(rect(-58, 14, 116, 42, 8), rect(28, 1, 22, 18, 4), rect(-58, -36, 76, 42, 8),
                rect(-50, -49, 22, 18, 4), rect(-12, -49, 22, 18, 4))

BIN = _white(polygon([(-40, -22), (40, -22), (32, 58), (-32, 58)], [4, 4, 12, 12])
             - box(-17, 17, 9, 48, 5) - box(0, 17, 9, 48, 5) - box(17, 17, 9, 48, 5),
             box(0, -38, 98, 17, 8), box(0, -50, 36, 20, 8))

# A shape, its mirror image and the dashed mirror between them: without the mirror, the turned one reads as "play".
FLIP_ACROSS = join(_white(polygon([(-14, -50), (-14, 44), (-68, 44)], 9)),
                   stroke(polygon([(19, -34), (19, 38), (60, 38)], 3), WHITE, 10),
                   stroke(line((2, -62), (2, 62)), WHITE, 7, dash=(13, 11), cap="butt"))
FLIP_DOWN = move(0, -2, rotate(90, FLIP_ACROSS))

_LENS = stroke(circle(-11, -11, 40), WHITE, 14) + symbol_line((22, 22), (48, 48), width=22)
ZOOM_OUT = _LENS + symbol_line((-28, -11), (6, -11), width=13)
ZOOM_IN = ZOOM_OUT + symbol_line((-11, -28), (-11, 6), width=13)

FLAG = rotate(8, symbol_line((-42, -50), (-42, 58), width=13), stroke(rect(-40, -48, 92, 69, 4), WHITE, 7),
              _white(*(rect(-40 + 23 * column, -48 + 23 * row, 23, 23)
                       for row in range(3) for column in range(4) if (row + column) % 2 == 0)))

CAR = join(_white(path("M-56 28C-68 28 -68 -6 -50 -8L-38 -36Q-34 -46 -22 -46H12Q22 -46 28 -36L42 -10"
                       "C70 -8 70 28 58 28Z")
                  - polygon([(-26, -35), (-8, -35), (-8, -11), (-36, -11)], 4)
                  - polygon([(1, -35), (16, -35), (29, -11), (1, -11)], 4)),
           mirrored(_white(circle(33, 32, 20))))

NOTE = join(_white(ellipse(-32, 38, 22, 18), ellipse(28, 28, 22, 18),
                   polygon([(-23, -46), (50, -60), (50, -30), (-23, -16)], 7)),
            symbol_line((-16, 36), (-16, -36), width=13), symbol_line((43.5, 26), (43.5, -46), width=13))
NOTE_OFF = place(NOTE, -2, 0, 0.82) + symbol_line((-52, -46), (52, 50), width=12)

CAMERA = _white(box(0, 8, 118, 82, 16) - circle(0, 8, 29) - circle(42, -17, 6), circle(0, 8, 18),
                polygon([(-18, -50), (18, -50), (30, -28), (-30, -28)], 7))

MOVIE = _white(rect(-58, -8, 84, 58, 12) - polygon([(-27, 4), (3, 21), (-27, 38)], 4),
               polygon([(24, 21), (62, -8), (62, 50)], 7),
               circle(-37, -31, 19) - circle(-37, -31, 6), circle(6, -35, 23) - circle(6, -35, 8))

GLOBE = join(stroke(circle(0, 0, 56), WHITE, 11), stroke(ellipse(0, 0, 25, 56), WHITE, 8),
             symbol_line((-52, -19), (52, -19), width=8), symbol_line((-52, 19), (52, 19), width=8))

GARAGE = join(stroke(path("M-64 -14L0 -58L64 -14"), WHITE, 16), place(CAR, 0, 20, 0.74))

_TRAY = stroke(path("M-50 26V38Q-50 52 -36 52H36Q50 52 50 38V26"), WHITE, 14)
DOWNLOAD = _TRAY + place(FORWARD, 0, -18, 0.76, 90)
UPLOAD = _TRAY + place(FORWARD, 0, -16, 0.76, -90)

SPARKLES = _white(star(-14, 10, 62, 4, 0.38, 8), star(38, -36, 30, 4, 0.38, 4), circle(44, 38, 9))

TROPHY = join(_white(path("M-36 -52H36V-18C36 30 -36 30 -36 -18Z") - star(0, -20, 21, rounding=2),
                     box(0, 26, 16, 36), box(0, 48, 62, 18, 7)),
              mirrored(stroke(path("M34 -38H54C58 -10 44 -2 30 0"), WHITE, 10)))

HORN = _white(path("M-28 -9Q16 -10 36 -44Q46 0 36 44Q16 10 -28 9Z"), ellipse(-44, 0, 24, 21))
HORN_SOUNDING = place(HORN, -12, 0, 0.86) + join(
    symbol_line(polar(42, angle), polar(66, angle), width=10) for angle in (-32, 0, 32))

BEACON = _white(path("M-32 28V4C-32 -42 32 -42 32 4V28Z") - ellipse(-13, -2, 6, 13), box(0, 44, 92, 20, 8))
BEACON_FLASHING = BEACON + join(
    stroke(line(polar(50, angle, 0, 4), polar(66, angle, 0, 4)), WHITE, 10) for angle in range(-170, 0, 40))
