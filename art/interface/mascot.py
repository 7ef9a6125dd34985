"""The little brick car that stands for the game: on the icon, the loading screen and the fail popup."""

from art.interface.widgets import studs
from art.kit import palette
from art.kit.look import eye, flat, grin, merged, toy, tube
from art.kit.palette import INK, WHITE
from art.kit.shapes import box, circle, curve, ellipse, line, path, polar, polygon, rect
from art.kit.svg import around, fill, join, place, rotate, stroke


def wheel(x, y, radius, hub=palette.YELLOW, angle=0):
    tread = around(12, flat(box(0, -92, 30, 18, 7), palette.CHARCOAL))
    return place([rotate(angle, tread),
                  toy(circle(0, 0, 92), palette.CHARCOAL, gloss=False),
                  toy(circle(0, 0, 56), hub, gloss=False),
                  rotate(angle, around(5, fill(circle(0, -34, 9), palette.outline_of(hub)))),
                  flat(circle(0, 0, 15), WHITE, 5)], x, y, radius / 100)


def _dizzy_eye(x, y):
    swirl = curve(polar(3 + step * 1.7, step * 50, x, y) for step in range(16))
    ball = ellipse(x, y, 39, 44)
    return fill(ball, WHITE) + stroke(ball, INK, 5) + stroke(swirl, INK, 6)


def body(dizzy=False):
    """Without wheels, facing right: 620 wide, from y = -290 to 90. Its axles are at (-170, 90) and (160, 90)."""
    cabin = polygon([(-200, -250), (70, -250), (170, -60), (-200, -60)], [40, 60, 0, 0])
    window = polygon([(-96, -218), (52, -218), (128, -84), (-96, -84)], [22, 40, 18, 22])
    hull = rect(-290, -70, 590, 160, (36, 90, 44, 36))
    eyes = [_dizzy_eye(-36, -146), _dizzy_eye(46, -142)] if dizzy else [
        eye(-36, -146, 39, (0.28, 0.05)), eye(46, -142, 39, (0.28, 0.05))]
    mouth = stroke(path("M-44 0Q-28 -20 -12 0T20 0T52 0"), INK, 11) if dizzy else grin(0, -22, 112)
    return join(
        tube(line((-280, 56), (-318, 56)), palette.SILVER, 24),
        studs(-190, -250, 240, 3, palette.YELLOW, 24), studs(-286, -70, 84, 1, palette.RED, 24),
        toy(cabin, palette.YELLOW, flat(rect(-176, -218, 58, 134, 20), palette.GLASS, 5), gloss=False, outline=8),
        flat(window, palette.GLASS, 5), eyes,
        toy(hull, palette.RED,
            fill(rect(-300, 48, 620, 60), palette.BLUE), stroke(line((-300, 48), (320, 48)), palette.DARK_BLUE, 5),
            stroke(line((-254, -42), (-130, -42)), WHITE, 13, 0.5),
            fill(ellipse(-84, -8, 24, 16), palette.BLUSH, 0.8), fill(ellipse(100, -26, 22, 14), palette.BLUSH, 0.8),
            gloss=False, outline=8),
        place(mouth, 4, -8),
        toy(ellipse(276, -4, 22, 30), palette.YELLOW),
        toy(box(296, 68, 50, 42, 20), palette.SILVER, gloss=False))


def car():
    """Its wheels stand on y = 180."""
    return join(body(), wheel(-170, 90, 90), wheel(160, 90, 90, angle=20))


def puff(x, y, size, colour=WHITE):
    lobes = [circle(-24, 6, 26), circle(0, -14, 30), circle(26, 4, 25), circle(2, 16, 24)]
    return place(merged(lobes, colour, outline=2, shade=8), x, y, size / 100)
