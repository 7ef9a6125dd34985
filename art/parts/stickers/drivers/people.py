"""People, and a robot, that drive."""

from art.kit.look import grin, merged, smile, tube
from art.kit.palette import (BLUE, BROWN, CHARCOAL, DARK_BLUE, GLASS, GOLD, GREEN, INK, ORANGE, PINK, RED, SAND, SILVER,
                             SKIN, SNOW, STEEL, TANGERINE, TEAL, VIOLET, WHITE, WOOD, YELLOW, darker, mix)
from art.kit.shapes import box, circle, ellipse, heart, line, path, polar, polygon, star
from art.kit.svg import around, fill, mirrored, move, stroke
from art.parts.stickers.drivers.driver import EDGE, Driver, blob, cheeks, spot

TAN = mix(SKIN, BROWN, 0.4)
DEEP = mix(SKIN, BROWN, 0.85)
DARK_HAIR = mix(BROWN, INK, 0.6)
EYES = (22, 0, 12)
FACE = ellipse(0, 2, 56, 52)
CROWN_OF_HAT = path("M-56 -24C-56 -92 56 -92 56 -24Z")


def face(skin, hair=None):
    """`hair` is the colour of a short fringe."""
    fringe = hair and fill(path("M-60 4Q-44 -8 -42 -26Q0 -16 42 -26Q44 -8 60 4V-60H-60Z"), hair)
    return (mirrored(spot(circle(56, 8, 10), skin)), blob(FACE, skin, fringe), cheeks(36, 24),
            fill(ellipse(0, 16, 5, 3.5), darker(skin)), grin(0, 26, 28))


def badge(x, y, radius):
    return spot(star(x, y, radius), GOLD)


def girl():
    hair = blob(path("M-60 8C-74 -78 74 -78 60 8Q44 -12 8 -32Q-20 -12 -60 8Z"), TANGERINE, gloss=(-28, -38))
    pigtail = blob(path("M52 -30C92 -58 112 -4 94 26C72 18 70 -4 52 -14Z"), TANGERINE), spot(circle(60, -26, 9), TEAL)
    return Driver((face(SKIN), hair), SKIN, TEAL, fill(heart(0, 90, 16), WHITE), pigtail, (54, -24), eyes=EYES)


def curly_girl():
    def curls(x, y, radius):
        ring = [circle(*polar(radius, at * 45, x, y), radius * 0.55) for at in range(8)]
        return merged([*ring, circle(x, y, radius)], DARK_HAIR, EDGE)

    hair = merged([circle(*polar(48, angle, 0, 2), 17) for angle in range(200, 341, 20)], DARK_HAIR, EDGE)
    flower = move(34, -46, around(5, spot(circle(0, -10, 8), PINK)), spot(circle(0, 0, 6), YELLOW))
    return Driver((face(DEEP), hair, flower), DEEP, YELLOW, fill(star(0, 90, 18), PINK), curls(52, -52, 20), eyes=EYES)


def racer():
    goggles = stroke(line((-58, -40), (58, -40)), INK, 12), mirrored(fill(circle(19, -42, 15), GLASS),
                                                                     tube(circle(19, -42, 15), GOLD, 4, 2))
    head = (blob(ellipse(0, -10, 68, 66), RED, fill(box(0, -60, 26, 60), WHITE), gloss=(-40, -50)),
            blob(box(0, 14, 98, 76, 34), SKIN), cheeks(33, 26), grin(0, 25, 28), goggles)
    return Driver(head, WHITE, RED, [fill(box(x, 90, 9, 80), WHITE) for x in (-8, 8)], eyes=(21, 3, 12))


def police_officer():
    cap = (blob(polygon([(-54, -28), (-72, -62), (0, -86), (72, -62), (54, -28)], 16), DARK_BLUE),
           spot(box(0, -34, 112, 15, 5), SNOW), [fill(box(x, -34, 12, 11), DARK_BLUE) for x in range(-48, 49, 24)],
           spot(path("M-52 -27H52Q0 -4 -52 -27Z"), CHARCOAL), badge(0, -61, 16))
    tie = spot(polygon([(0, 52), (9, 92), (0, 104), (-9, 92)], 3), CHARCOAL), badge(-25, 94, 10)
    return Driver((face(TAN, DARK_HAIR), cap), TAN, BLUE, tie, eyes=(22, 3, 12))


def firefighter():
    helmet = (blob(CROWN_OF_HAT, RED, gloss=(-32, -52)), blob(box(0, -25, 148, 16, 8), RED),
              spot(path("M-17 -70Q0 -82 17 -70V-50Q0 -26 -17 -50Z"), GOLD))
    return Driver((face(SKIN, BROWN), helmet), SKIN, CHARCOAL, [fill(box(0, y, 110, 10), YELLOW) for y in (86, 104)],
                  eyes=EYES)


def builder():
    hat = (blob(CROWN_OF_HAT, YELLOW, gloss=(-34, -48)), spot(box(0, -55, 22, 54, 8), YELLOW),
           blob(box(0, -25, 132, 14, 7), YELLOW))
    vest = mirrored(fill(box(20, 84, 10, 90), SNOW)), fill(box(0, 102, 110, 10), SNOW)
    return Driver((face(DEEP, DARK_HAIR), hat), DEEP, TANGERINE, vest, eyes=EYES)


def farmer():
    hat = blob(box(0, -54, 84, 52, 22), SAND, fill(box(0, -44, 90, 13), RED)), blob(ellipse(0, -30, 86, 13), SAND)
    dungarees = spot(box(0, 108, 52, 50, 6), DARK_BLUE), mirrored(stroke(line((18, 86), (22, 50)), DARK_BLUE, 9))
    return Driver((face(SKIN, ORANGE), hat), SKIN, GREEN, dungarees, eyes=EYES)


def pirate():
    hat = blob(path("M-84 -22Q-74 -54 -50 -54C-36 -98 36 -98 50 -54Q74 -54 84 -22Q0 -40 -84 -22Z"), CHARCOAL)
    bones = mirrored(stroke(line((-18, -68), (18, -44)), WHITE, 6)), fill(circle(0, -59, 12), WHITE), mirrored(
        fill(circle(4.5, -60, 3), INK))
    return Driver((face(TAN, DARK_HAIR), stroke(circle(59, 24, 7), GOLD, 4), hat, bones), TAN, SNOW,
                  [fill(box(0, y, 120, 10), RED) for y in (72, 94, 116)], eyes=EYES)


def princess():
    fringe = blob(path("M-60 10C-74 -76 74 -76 60 10Q30 -8 0 -32Q-30 -8 -60 10Z"), WOOD)
    crown = spot(polygon([(-30, -46), (-38, -86), (-16, -68), (0, -96), (16, -68), (38, -86), (30, -46)], 4), GOLD)
    return Driver((face(SKIN), fringe, crown, spot(circle(0, -60, 6), RED)), SKIN, PINK, fill(heart(0, 90, 14), WHITE),
                  blob(ellipse(54, 24, 19, 42), WOOD), eyes=EYES)


def astronaut():
    head = (mirrored(blob(box(68, 0, 20, 38, 8), ORANGE)), blob(ellipse(0, -6, 68, 64), SNOW),
            blob(box(0, 2, 108, 84, 38), BLUE), fill(ellipse(0, 6, 44, 36), TAN), cheeks(30, 20), smile(0, 22, 26))
    panel = spot(box(0, 92, 44, 26, 6), SILVER), fill(circle(-9, 92, 6), RED), fill(circle(9, 92, 6), BLUE)
    return Driver(head, ORANGE, SNOW, panel, eyes=(19, 0, 11))


def robot():
    head = (stroke(line((0, -50), (0, -76)), STEEL, 6), spot(circle(0, -80, 11), RED),
            blob(box(0, 0, 118, 102, 24), SILVER, gloss=True), mirrored(spot(circle(26, -12, 21), TEAL)),
            cheeks(40, 22), grin(0, 18, 38))
    return Driver(head, SILVER, VIOLET, spot(heart(0, 88, 15), RED), blob(box(62, 0, 22, 40, 8), ORANGE), (56, 0),
                  eyes=(26, -12, 13))


# The game brings these to life; it knows them by name.
ANIMATED = {"girl": girl, "kesur": racer, "girl2": curly_girl, "policeman": police_officer}
STILL = {"firefighter": firefighter, "builder": builder, "farmer": farmer, "pirate": pirate, "princess": princess,
         "astronaut": astronaut, "robot": robot}


def parts():
    for word, draw in ANIMATED.items():
        yield draw().sticker(f"character-spine-{word}")
    for word, draw in STILL.items():
        yield draw().sticker(f"character-people-{word}", order=1)


def bake(out):
    for word, draw in ANIMATED.items():
        draw().puppet(f"attachments/{word}").bake_into(out)
