"""What a timed fishing game shows: two clock bars, a fuse with its bomb, the fish of the score, and splashes."""

import math

from art.interface.widgets import put_all
from art.kit.look import eye, flat, matt, merged, smile, toy, tube
from art.kit.palette import (BLUE, BROWN, CHARCOAL, CREAM, GREEN, INK, ORANGE, RED, SAND, STEEL, WATER, WHITE, YELLOW,
                             lighter)
from art.kit.shapes import box, circle, curve, ellipse, line, polar, polygon, star
from art.kit.svg import centred, fade, fill, join, mirrored, move, picture, place, rotate, stroke
from art.particles import DROP
from art.puppets.motion import Animation, turn
from art.puppets.rig import Piece, Puppet

# As src/attic/hud/sprays.cpp cuts them: the sheet's size, a frame's size, and the top of each frame.
SPRAYS = {
    "sea_spray": ((408, 1096), (397, 211), (8, 228, 448, 668, 884)),
    "spray_sheet": ((356, 1428), (348, 170), (8, 188, 364, 544, 720, 900, 1076, 1256)),
    "ani_spray": ((400, 1872), (392, 162), (8, 180, 348, 520, 688, 860, 1028, 1200, 1368, 1540, 1708)),
}
SPRAY_LEFT = 8
# As src/attic/hud/sprays.cpp cuts them: frames side by side, in rows of `across`.
SPARK = {"frame": (96, 96), "frames": 4, "across": 4}
BLAST = {"frame": (280, 280), "frames": 8, "across": 4}


def clock_bar(frame_size, bar_size):
    def pill(width, height, colour):
        return centred(width, height, matt(box(0, 0, width - 6, height - 6, height / 2 - 3), colour, outline=4))

    face = circle(0, 5, 29)
    clock = centred(74, 85, mirrored(flat(circle(20, -26, 12), YELLOW, 3), stroke(line((16, 28), (23, 38)), STEEL, 6)),
                    flat(circle(0, 5, 34), RED, 3), fill(face, WHITE), stroke(line((0, -14), (0, 5), (13, 13)), INK, 5))
    return {"time_bar_frame": pill(*frame_size, CREAM), "time_bar": pill(*bar_size, GREEN), "clock": clock}


def fuse():
    """The spark rides 14 below its middle."""
    cord = curve([(x, 14 + 4 * math.sin(x / 28)) for x in range(-340, 301, 20)] + [(325, 8), (344, -14)])
    return centred(700, 60, tube(cord, SAND, 9, 3), stroke(cord, BROWN, 9, 0.5, dash=(4, 12), cap="butt"))


def bomb():
    return centred(120, 120, place(flat(box(0, -46, 30, 22, 5), STEEL, 4), 6, 8, angle=-55),
                   toy(circle(8, 8, 46), CHARCOAL, outline=4))


def frames(sheet, draw):
    """Each frame drawn around its middle by `draw(at)`, `at` going from 0 to 1."""
    (width, height), count, across = sheet["frame"], sheet["frames"], sheet["across"]
    rows = -(-count // across)
    return picture(width * across, height * rows,
                   (move(width * (at % across + 0.5), height * (at // across + 0.5), draw(at / (count - 1)))
                    for at in range(count)))


def spark(age):
    """A flicker of the burning end, which turns a little from frame to frame."""
    size = 1 - 0.18 * math.sin(math.pi * 2 * age)
    return join(rotate(25 * age, fill(star(0, 0, 40 * size, 8, 0.45, 4), ORANGE),
                       fill(star(0, 0, 28 * size, 8, 0.5, 3), YELLOW)),
                fill(circle(0, 0, 10), WHITE))


def blast(age):
    """Flames that swell and then thin out into puffs of smoke."""
    swell = min(1, 0.35 + 1.3 * age)
    smoke = max(0, (age - 0.45) / 0.55)
    lobes = [circle(*polar(62 * swell, 360 * at / 7 + 20 * age), 46 * swell) for at in range(7)]
    flames = join(merged([*lobes, circle(0, 0, 70 * swell)], RED, 4),
                  merged([circle(*polar(34 * swell, 360 * at / 5), 30 * swell) for at in range(5)], ORANGE, 0),
                  fill(star(0, 0, 40 * swell, 6, 0.5, 6), YELLOW))
    puffs = merged([circle(*polar(40 + 50 * smoke, 360 * at / 8 + 30 * smoke), 34 + 6 * smoke) for at in range(8)],
                   lighter(STEEL, 0.5), 4)
    return join(smoke and fade(min(1, 3 * smoke) * (1 - 0.55 * smoke), puffs), fade(1 - smoke, flames))


def fish(colour):
    tail = flat(polygon([(-22, 0), (-62, -30), (-52, 0), (-62, 30)], 7), lighter(colour), 4)
    body = (flat(polygon([(-14, -24), (-8, -46), (22, -28)], 7), lighter(colour), 4),
            toy(ellipse(10, 0, 48, 33), colour, outline=4), eye(32, -8, 10), smile(38, 12, 18))
    return Puppet("duck/duck_fish2", (Piece("tail", tail, (-26, 0)), Piece("body", body)),
                  (Animation("animation", 0.8, turn("tail", [0, 14, 0, -14, 0])),))


def splash(width, height, age):
    """Around the middle of its foot. Drops fly out and fall back while the foam spreads, as `age` goes from 0 to 1."""
    rise = math.sin(math.pi * (0.12 + 0.8 * age))
    drops = [place(flat(DROP, lighter(WATER, 0.15 * (at % 3)), 3), side * width * 0.42 * (0.3 + 0.7 * age),
                   -30 - (height - 62) * rise * (1 - 0.55 * side * side), 0.95 - 0.4 * age, 180 + side * 130 * age)
             for at, side in enumerate((-1, -0.66, -0.33, 0, 0.33, 0.66, 1))]
    spread = width * (0.12 + 0.24 * age)
    foam = [ellipse(spread * at / 3, -24, 30, 12 + 8 * rise * (1 - abs(at) / 5)) for at in range(-3, 4)]
    return fade(min(1, 2.4 - 2.1 * age), drops, merged(foam, lighter(WATER, 0.75), 3))


def spray_sheet(size, frame, tops):
    width, height = frame
    return picture(*size, (move(SPRAY_LEFT + width / 2, top + height, splash(width, height, at / (len(tops) - 1)))
                           for at, top in enumerate(tops)))


def bake(out):
    put_all(out, "common", clock_bar((800, 48), (788, 36)))
    for name, drawing in clock_bar((775, 37), (778, 41)).items():
        out.picture(f"assets/images/ui/fish/{name}.png", drawing)
    put_all(out, "penguin", {"fireLine": fuse(), "bomb": bomb(), "fish_score": fish(BLUE).still(),
                             "fuse_spark": frames(SPARK, spark), "bomb_blast": frames(BLAST, blast)}
            | {name: spray_sheet(*sheet) for name, sheet in SPRAYS.items()})
    fish(ORANGE).bake_into(out)
