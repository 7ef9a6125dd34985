"""What makes a car a fire engine, a digger or a boat. Like the cars, things face right."""

from art.kit.look import flat, matt, merged, toy, tube
from art.kit.palette import (BLUE, BROWN, CHARCOAL, CREAM, GLASS, GOLD, GREEN, GREY, INK, ORANGE, PINK, RED, SAND,
                             SILVER, SNOW, STEEL, TANGERINE, WATER, WHITE, WOOD, YELLOW, darker)
from art.kit.shapes import arc, box, circle, ellipse, heart, line, path, polygon, rect, star
from art.kit.svg import around, fill, mirrored, move, place, rotate, stroke
from art.parts.registry import Toolbar
from art.parts.stickers.sticker import stickers


def bolt(x, y, radius=11):
    return flat(circle(x, y, radius), SILVER, 4)


def hazard_stripes(y, height):
    return [fill(polygon([(x, y), (x + 16, y), (x + 16 - height, y + height), (x - height, y + height)]), CHARCOAL)
            for x in range(-128, 160, 32)]


def ladder(colour):
    frame = sum((line((x, -30), (x, 30)) for x in range(-150, 151, 50)),
                line((-180, -30), (180, -30)) + line((-180, 30), (180, 30)))
    return tube(frame, colour, 11, 4)


def digger_arm():
    teeth = [flat(polygon([(x - 10, 66), (x + 10, 66), (x - 6, 98)], 3), GREY, 4) for x in (192, 220, 248)]
    return (tube(line((24, -6), (160, -118)), SILVER, 9, 4), tube(line((0, 30), (74, -112), (170, -136)), YELLOW, 36),
            tube(line((170, -136), (236, -10)), YELLOW, 28), teeth,
            matt(path("M178 70L214 -18H252C304 -4 300 60 262 70Z"), TANGERINE, fill(box(230, 66, 130, 22), STEEL)),
            bolt(0, 30), bolt(74, -112), bolt(170, -136), bolt(238, -4))


def crane():
    lattice = line((10, 0), (14, -60), (72, -56), (74, -116), (130, -112), (136, -170), (186, -168))
    return (stroke(line((200, -196), (200, -70)), CHARCOAL, 6), tube(lattice, ORANGE, 6, 3),
            tube(polygon([(-22, -22), (192, -204), (204, -186), (24, 16)]), YELLOW, 11, 4),
            tube(path("M200 -60V-36C240 -30 232 16 200 16Q180 16 176 -6"), GREY, 11, 4),
            toy(box(200, -66, 36, 34, 10), RED), toy(circle(198, -194, 21), RED), bolt(198, -194, 7),
            toy(path("M-50 36C-50 -44 50 -44 50 36Z"), STEEL), bolt(0, 4))


def blade():
    return (tube(line((-90, -34), (0, -10)) + line((-90, 26), (0, 26)), STEEL, 16, 4),
            matt(path("M-10 -80H44C12 -30 22 40 78 76H-10Z"), YELLOW, hazard_stripes(-80, 26)),
            bolt(-90, -34), bolt(-90, 26))


def drill():
    flutes = [stroke(line((x, -70), (x + 26, 70)), STEEL, 8) for x in range(6, 170, 32)]
    return toy(polygon([(0, -62), (196, 0), (0, 62)], 10), SILVER, flutes), toy(box(-12, 0, 36, 140, 12), RED)


def mixer_drum():
    barrel = polygon([(-150, -38), (-50, -88), (80, -88), (140, -44), (140, 44), (80, 88), (-50, 88), (-150, 38)], 22)
    bands = [stroke(line((x, -100), (x + 70, 100)), TANGERINE, 36) for x in (-130, -40, 50)]
    return rotate(12, toy(barrel, SNOW, bands), matt(box(-152, 0, 24, 92, 10), STEEL))


def hose():
    drop = matt(path("M-20 0C10 -22 24 -10 24 0C24 10 10 22 -20 0Z"), WATER, outline=4)
    drops = [place(drop, x, y, angle=angle) for x, y, angle in ((176, -84, -50), (200, -52, -22), (196, -14, 8))]
    return (tube(path("M0 52Q70 60 100 -4"), SNOW, 13, 4), toy(circle(0, 0, 62), RED),
            [tube(circle(0, 0, radius), SNOW, 9, 3) for radius in (44, 29)], bolt(0, 0, 13),
            place(matt(polygon([(0, -16), (56, -8), (56, 8), (0, 16)], 5), GOLD), 96, 0, angle=-38), drops)


def loudspeaker():
    return (tube(line((-20, 0), (-20, 62)), STEEL, 14, 4), matt(box(-20, 66, 70, 16, 7), STEEL),
            toy(box(-44, 0, 48, 50, 18), RED), matt(path("M-26 -22Q20 -24 50 -54V54Q20 24 -26 22Z"), SNOW),
            matt(box(54, 0, 18, 116, 9), RED),
            [stroke(arc(50, 0, radius, -32, 32), ORANGE, 9) for radius in (36, 58)])


def bell():
    return (stroke(circle(0, -62, 11), darker(GOLD, 0.3), 7), matt(circle(0, 50, 14), BROWN),
            toy(path("M-58 44C-30 16 -52 -54 0 -54C52 -54 30 16 58 44Z"), GOLD, gloss=(-16, -26)))


def flag(colour, *emblem):
    cloth = path("M0 -100C44 -122 76 -78 130 -100V-16C76 6 44 -38 0 -16Z")
    return (matt(cloth, colour, emblem, shade=0), tube(line((0, -104), (0, 84)), WOOD, 9, 4),
            matt(circle(0, -112, 12), GOLD))


def chequers():
    return [fill(rect(26 * column, -128 + 28 * row, 26, 28), INK)
            for column in range(5) for row in range(5) if (column + row) % 2]


def skull():
    return move(66, -58, mirrored(stroke(line((-32, -20), (32, 22)), WHITE, 8)), fill(circle(0, -4, 21), WHITE),
                fill(box(0, 16, 20, 14, 4), WHITE), mirrored(fill(circle(8, -4, 5.5), INK)))


def sail():
    bands = [fill(box(-70, y, 200, 26), RED) for y in (-84, -32, 20)]
    return (matt(path("M-8 -160C-70 -110 -130 -30 -150 60H-8Z"), SNOW, bands),
            matt(path("M10 -130C70 -80 104 -10 108 60H10Z"), YELLOW),
            flat(polygon([(0, -206), (54, -188), (0, -170)], 4), GREEN, 5),
            tube(line((0, -204), (0, 104)), WOOD, 11, 4))


def anchor():
    iron = path("M0 -44V62M-28 -22H28M-54 20C-46 76 46 76 54 20") + circle(0, -60, 15)
    return tube(iron, BLUE, 13, 5), mirrored(flat(polygon([(56, -2), (72, 32), (36, 28)], 4), BLUE, 5))


def lifebuoy():
    return matt(circle(0, 0, 70) - circle(0, 0, 34), SNOW, rotate(45, around(4, fill(box(0, -52, 42, 60), RED))))


def wing():
    return matt(path("M110 -30C120 0 20 86 -70 100C-120 106 -118 84 -100 62L-40 -30Z"), BLUE,
                stroke(line((-130, 68), (70, 68)), WHITE, 16), fill(star(10, 12, 26), YELLOW))


def tail_fin():
    return matt(polygon([(-86, -90), (-30, -90), (84, 56), (-52, 56)], (20, 20, 6, 6)), RED,
                fill(box(0, -48, 200, 18), WHITE), fill(star(-4, 12, 26), YELLOW))


def spoiler():
    return (tube(line((-30, 0), (-10, 56)) + line((30, 0), (50, 56)), CHARCOAL, 12, 4),
            matt(path("M-96 -42Q0 -18 90 -14Q104 6 84 12H-76Z"), RED, stroke(line((-90, -8), (90, 0)), WHITE, 8)))


def engine():
    pipes = [(tube(line((x, 0), (x, -48)), SILVER, 17, 4), matt(box(x, -58, 36, 16, 7), GOLD, outline=4))
             for x in (-44, 0, 44)]
    return (pipes, toy(box(0, 16, 156, 70, 16), RED,
                       [stroke(line((-50, y), (50, y)), darker(RED, 0.3), 6) for y in (8, 24)]))


def wind_up_key():
    return (tube(line((0, 0), (86, 0)), GOLD, 18), merged([circle(-24, -34, 37), circle(-24, 34, 37)], GOLD, shade=8),
            [flat(circle(-26, y, 14), darker(GOLD, 0.25), 4) for y in (-36, 36)])


def periscope():
    return (tube(path("M0 76V-30Q0 -62 44 -62"), YELLOW, 32), matt(box(0, 90, 70, 22, 8), ORANGE),
            matt(box(56, -62, 30, 60, 10), ORANGE), flat(ellipse(70, -62, 11, 24), GLASS, 5))


def dish():
    bowl = (stroke(line((0, 0), (0, -56)), STEEL, 7), matt(circle(0, -60, 12), RED),
            matt(path("M-72 -16H72C62 56 -62 56 -72 -16Z"), SNOW))
    return matt(polygon([(-8, 20), (-44, 92), (28, 92)], 8), STEEL), rotate(35, bowl)


def taxi_sign():
    squares = [fill(box(20 * column, 20 * row - 8, 20, 20), INK)
               for column in range(-2, 3) for row in (0, 1) if (column + row) % 2 == 0]
    return matt(polygon([(-62, -34), (62, -34), (82, 38), (-82, 38)], 14), YELLOW, squares)


def first_aid():
    return toy(circle(0, 0, 60), GREEN), fill(box(0, 0, 76, 26, 7) + box(0, 0, 26, 76, 7), WHITE)


def police_badge():
    return (toy(path("M0 -66Q28 -48 56 -52C62 10 44 48 0 68C-44 48 -62 10 -56 -52Q-28 -48 0 -66Z"), BLUE),
            flat(star(0, 0, 40), GOLD, 5))


def traffic_cone():
    return (matt(polygon([(0, -92), (46, 48), (-46, 48)], (30, 0, 0)), TANGERINE, fill(box(0, -4, 100, 28), WHITE)),
            matt(box(0, 54, 124, 20, 8), TANGERINE))


def envelope():
    return (matt(box(0, 0, 144, 96, 12), CREAM, stroke(line((-72, -44), (0, 12), (72, -44)), darker(SAND), 5)),
            flat(heart(0, 10, 19), RED, 4))


def logs():
    def log(x, y):
        grain = move(x, y, stroke(path("M-80 -6H-20M10 8H70"), darker(BROWN), 5))
        return (matt(box(x, y, 250, 50, 22), BROWN, grain), flat(ellipse(x + 108, y, 20, 25), SAND, 5),
                stroke(ellipse(x + 108, y, 8, 11), WOOD, 4))

    return log(0, 48), log(-14, 0), log(6, -48)


def rocks():
    stones = ((-10, -34, 46, GREY), (-72, 10, 42, SAND), (66, 4, 48, WOOD), (0, 20, 38, SILVER))
    outline = ((-1, 0.1), (-0.6, -0.8), (0.3, -1), (1, -0.2), (0.9, 0.8), (-0.7, 0.8))
    return [toy(polygon([(x + size * dx, y + size * dy) for dx, dy in outline], 14), colour)
            for x, y, size, colour in stones]


def parts():
    return stickers({
        "stair-gray-1": ladder(GREY),
        "mix-gear-hose": hose(),
        "mix-gear-siren": loudspeaker(),
        "mix-gear-digger": digger_arm(),
        "mix-gear-crane": crane(),
        "mix-gear-blade": blade(),
        "mix-gear-drill": drill(),
        "mix-gear-mixer": mixer_drum(),
        "paster-nil-28": flag(SNOW, chequers()),
        "mix-gear-flag": flag(PINK, fill(heart(66, -58, 26), WHITE)),
        "mix-gear-pirate": flag(CHARCOAL, skull()),
        "mix-gear-spoiler": spoiler(),
        "mix-gear-engine": engine(),
        "mix-gear-key": wind_up_key(),
        "mix-gear-wing": wing(),
        "mix-gear-fin": tail_fin(),
        "mix-gear-sail": sail(),
        "mix-gear-anchor": anchor(),
        "new-pasters-80": lifebuoy(),
        "mix-gear-periscope": periscope(),
        "mix-gear-dish": dish(),
        "mix-gear-bell": bell(),
        "mix-gear-taxi": taxi_sign(),
        "mix-gear-cross": first_aid(),
        "mix-gear-badge": police_badge(),
        "mix-gear-cone": traffic_cone(),
        "mix-gear-post": envelope(),
        "mix-gear-logs": logs(),
        "mix-gear-rocks": rocks(),
        "stair-red-1": ladder(RED),
        "stair-yellow-1": ladder(YELLOW),
        "stair-black-1": ladder(CHARCOAL),
    }, Toolbar.MIX)
