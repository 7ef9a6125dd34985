"""The wheels. Each differs at a glance and has something off its centre, to show that it turns."""

from art.kit.look import face, tube
from art.kit.palette import (BLUE, BROWN, CREAM, DARK_BLUE, GOLD, GREEN, GREY, INK, LIME, ORANGE, PINK, RED, SAND,
                             SILVER, SNOW, STEEL, TANGERINE, TEAL, VIOLET, WHITE, WOOD, YELLOW, darker, lighter)
from art.kit.shapes import arc, box, circle, curve, ellipse, heart, line, path, polar, polygon, regular, star, wedge
from art.kit.svg import around, centred, fill, place, rotate, scale, stroke
from art.parts.registry import Part, Toolbar
from art.parts.wheels.tyres import EDGE, RUBBER, bolts, disc, hub, knobbly_tyre, plate, shine, toothed, tyre

SIZE = 560  # pixels; the game rolls a wheel on a circle of 0.46 of this
RAINBOW = (RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET)


def slices(colours, radius=101):
    step = 360 / len(colours)
    return [fill(wedge(0, 0, radius, step * at, step * (at + 1) + 0.5), colour) for at, colour in enumerate(colours)]


def plain():
    return tyre(), disc(62, SILVER), around(5, plate(circle(0, -39, 11), STEEL)), hub(18, GREY)


def classic():
    return tyre(), disc(66, SNOW), disc(48, RED), bolts(5, 32, WHITE, 6), hub()


def racing():
    spoke = polygon([(-8, 0), (-13, -68), (13, -68), (8, 0)])
    return (disc(100, RUBBER), around(2, stroke(arc(0, 0, 86, 200, 290), YELLOW, 7)), disc(70, INK),
            around(5, plate(spoke, RED)), tube(circle(0, 0, 68), RED, 7, EDGE), hub(19, YELLOW))


def tractor():
    lug = stroke(line((0, -94), (12, -74)), darker(RUBBER, 0.3), 7)
    return (knobbly_tyre(14, 14), around(14, lug), disc(56, YELLOW), disc(38, ORANGE), bolts(6, 27, BROWN),
            hub(14, RED))


def monster():
    return (knobbly_tyre(9, 18), disc(52, LIME), around(6, plate(polygon([(0, -20), (-10, -44), (10, -44)], 5), INK)),
            hub(15, VIOLET))


def flower():
    return (around(9, plate(circle(0, -70, 31), PINK)), fill(circle(0, 0, 70), PINK),
            around(9, fill(ellipse(0, -66, 13, 22), lighter(PINK, 0.55))), disc(48, YELLOW), face(0, 0, 70))


def starry():
    return tyre(72), disc(72, DARK_BLUE), plate(star(0, 0, 70), YELLOW), face(0, 2, 48)


def cog():
    return (plate(toothed(12, 102, 19, 6), ORANGE), disc(64, darker(ORANGE, 0.12)),
            around(6, plate(circle(0, -43, 13), CREAM)), plate(regular(0, 0, 23, 6, 4), SILVER), disc(9, STEEL))


def doughnut():
    icing = curve((polar(88 - 9 * (at % 2), at * 20) for at in range(18)), closed=True)
    sprinkles = (place(stroke(line((-6, 0), (6, 0)), (WHITE, YELLOW, BLUE, LIME)[at % 4], 6),
                       *polar(50 + 18 * (at % 2), at * 22.5), angle=at * 67) for at in range(16))
    return plate(circle(0, 0, 100) - circle(0, 0, 24), WOOD), plate(icing - circle(0, 0, 34), PINK), sprinkles


def football():
    patch = regular(0, -93, 32, 5, 4)
    seams = stroke(line((0, -30), (0, -58), (38, -78)) + line((0, -58), (-38, -78)), GREY, EDGE)
    return disc(100, SNOW, around(5, seams), rotate(36, around(5, rotate(180, fill(patch, INK), about=(0, -93)))),
                fill(regular(0, 0, 36, 5, 4), INK))


def beach_ball():
    return disc(100, BLUE, slices((RED, SNOW, BLUE, SNOW, YELLOW, SNOW))), disc(20, SNOW), shine(82)


def watermelon():
    pip = fill(path("M0 -38C10 -52 8 -60 0 -60C-8 -60 -10 -52 0 -38Z"), INK)
    return (disc(100, GREEN, around(12, fill(ellipse(0, -97, 10, 14), darker(GREEN, 0.25)))),
            fill(circle(0, 0, 84), CREAM), fill(circle(0, 0, 76), lighter(RED, 0.12)), around(8, pip),
            rotate(22, scale(0.5, around(4, pip))))


def orange():
    segment = polygon([(0, -9), polar(77, -108), (0, -81), polar(77, -72)], 11)
    return (disc(100, TANGERINE), fill(circle(0, 0, 88), CREAM),
            around(8, fill(segment, ORANGE), fill(ellipse(0, -52, 4, 10), CREAM)))


def lollipop():
    swirl = path("M0 0C30 -10 50 -60 10 -104L64 -84C80 -40 46 4 0 0Z")
    return disc(100, RED, fill(circle(0, 0, 101), SNOW), around(5, fill(swirl, RED))), shine(84, 0.7)


def cartwheel():
    return (around(10, tube(line((0, 0), (0, -84)), WOOD, 8, EDGE)), plate(circle(0, 0, 100) - circle(0, 0, 76), WOOD),
            stroke(circle(0, 0, 96), BROWN, 9), bolts(10, 84, BROWN, 3), disc(25, WOOD), hub(12, STEEL))


def bicycle():
    return (around(14, stroke(line((10, 0), (0, -82)), STEEL, 3)), plate(box(0, -56, 30, 12, 6), ORANGE),
            plate(circle(0, 0, 100) - circle(0, 0, 82), RUBBER), tube(circle(0, 0, 79), TEAL, 7, 2.5), hub(16, TEAL))


def steam():
    weight = path("M-62 46Q0 30 62 46A77 77 0 0 1 -62 46Z")
    return (disc(100, STEEL), disc(88, INK), around(12, plate(box(0, -42, 10, 80), RED)), plate(weight, RED),
            tube(circle(0, 0, 83), RED, 11, EDGE), plate(box(0, -15, 30, 62, 15), GOLD), hub(12),
            bolts(1, 32, BROWN, 6))


def pizza():
    return (disc(100, WOOD), fill(circle(0, 0, 85), RED),
            fill(curve((polar(82 - 6 * (at % 2), at * 18) for at in range(20)), closed=True), YELLOW),
            around(6, stroke(line((0, 0), (0, -80)), ORANGE, 3)),
            rotate(30, around(6, plate(circle(0, -54, 14), RED), fill(ellipse(2, -26, 4, 8), GREEN))))


def biscuit():
    chips = (fill(regular(*polar(30 + at * 17 % 48, at * 97), 13, 5, 6), darker(BROWN, 0.25)) for at in range(11))
    return plate(curve((polar(101 - 4 * (at % 2), at * 15) for at in range(24)), closed=True), SAND), chips


def clock():
    return (disc(100, BLUE), disc(82, SNOW), bolts(12, 68, GREY), bolts(4, 68, RED, 7),
            stroke(line((0, -52), (0, 0), (32, 18)), INK, 9), hub(10, YELLOW))


def hearts():
    return tyre(70, VIOLET), disc(70, CREAM), around(4, plate(heart(0, -37, 24), RED)), hub(11, PINK)


def smiley():
    return tyre(72), disc(72, YELLOW), face(0, -2, 116, laughing=True)


def rainbow():
    return tyre(74, SNOW), disc(74, VIOLET, slices(RAINBOW)), hub(20, SNOW)


def ladybird():
    spots = (fill(circle(*polar(distance, angle), radius), INK) for distance, angle, radius in (
        (48, 0, 16), (48, 180, 16), (72, 52, 14), (72, 128, 14), (92, 8, 11), (92, 172, 11)))
    eyes = (fill(circle(x, -66, 15), WHITE) + fill(circle(x, -64, 8), INK) for x in (-21, 21))
    return disc(100, RED, stroke(line((0, -40), (0, 100)), INK, 5), spots, fill(ellipse(0, -86, 76, 54), INK), eyes)


# In toolbar order. The key is in the part's name, which saved cars hold.
WHEELS = {
    1: classic, 2: racing, 3: tractor, 4: flower, 5: starry, 7: monster, 8: doughnut, 9: football, 10: cog,
    11: watermelon, 12: steam, 13: lollipop, 14: cartwheel, 15: bicycle, 16: beach_ball, 17: smiley, 18: orange,
    19: pizza, 20: hearts, 21: rainbow, 22: ladybird, 23: biscuit, 24: clock, "grey": plain,
}


def parts():
    for key, draw in WHEELS.items():
        drawing = centred(SIZE, SIZE, scale(SIZE / 212, draw())).body
        yield Part(f"equips-tire-{key}-3", SIZE, SIZE, drawing, Toolbar.WHEELS)
