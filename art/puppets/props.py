"""The spring, rocket, star and bomb of the levels. Each idles in "normal" and answers the car in "trigger".

A prop's sprite should be its puppet's `still()`, because the puppet takes the sprite's place when the car starts.
"""

from art.kit.look import bead_eye, flat, matt, merged, toy, tube
from art.kit.palette import CHARCOAL, GLASS, GOLD, GREEN, GREY, ORANGE, RED, SAND, SNOW, STEEL, TANGERINE, WHITE, YELLOW
from art.kit.shapes import box, circle, ellipse, line, path, polar, polygon, rect, star
from art.kit.svg import around, fill, glow, mirrored, stroke
from art.parts.stickers.machines import jet_flame
from art.puppets.faces import face_piece
from art.puppets.motion import Animation, dim, shift, show, stretch, turn
from art.puppets.rig import Piece, Puppet

ZOOM = 1.25  # a car in a level is about 300 long
BLINK = {0.7: "laughing", 0.82: "face"}


def _twinkle(x, y, radius):
    return fill(star(x, y, radius, 4, 0.34, 2), WHITE)


def spring():
    height = 56  # of the coil, which the pad rides on
    coil = line((0, 0), *((34 if at % 2 else -34, -6 - 11 * at) for at in range(5)), (0, -height))

    def bounce(stretches):
        return (stretch("coil", {at: (1, size) for at, size in stretches.items()}),
                shift("pad", {at: (0, height * (1 - size)) for at, size in stretches.items()}))

    return Puppet("spring", (
        Piece("coil", tube(coil, GREY, 7, 4)),
        Piece("foot", matt(box(0, 4, 150, 22, 10), YELLOW, outline=5)),
        Piece("pad", toy(rect(-88, -100, 176, 48, (34, 34, 14, 14)), GREEN, outline=5, gloss=(-62, -86)), (0, -height)),
        face_piece(0, -78, 62, "pad"),
    ), (
        Animation("normal", 1.8, *bounce({0: 1, 0.25: 0.82, 0.5: 1, 0.75: 0.82, 1: 1}), show("face", BLINK)),
        Animation("trigger", 0.9, *bounce({0: 0.3, 0.22: 2.3, 0.42: 0.6, 0.6: 1.4, 0.8: 0.85, 1: 1}),
                  turn("pad", [0, -5, 5, -2, 0]), show("face", ["laughing"])),
    ), ZOOM)


def rocket():
    hull = path("M-56 -28C0 -52 62 -34 92 0C62 34 0 52 -56 28Z")
    fins = [matt(polygon([(-44, 24 * side), (-72, 60 * side), (-26, 56 * side), (6, 30 * side)], 9), GREEN,
                 outline=5) for side in (-1, 1)]
    body = (fins, flat(box(-60, 0, 22, 44, 7), STEEL, 5),
            matt(hull, YELLOW, fill(rect(54, -40, 50, 80), GREEN), outline=5),
            flat(circle(6, -1, 27), GLASS, 5))
    flicker = [(1, 1), (1.35, 0.85), (0.9, 1.1)] * 4 + [(1, 1)]
    return Puppet("rocket", (
        Piece("flame", jet_flame(-68, 0, 0.42), (-68, 0), "hull"), Piece("hull", body), face_piece(6, -1, 42, "hull"),
    ), (
        Animation("normal", 1.6, shift("hull", [(0, 0), (4, -12), (0, 0)]), turn("hull", [0, -5, 0, 4, 0]),
                  stretch("flame", flicker), show("face", BLINK)),
        Animation("trigger", 0.6, shift("hull", {0: (0, 0), 0.3: (-24, 0), 1: (700, -80)}, "in"),
                  stretch("hull", {0.6: 1, 1: 0}), stretch("flame", [1, (3, 1.5)]), show("face", ["laughing"])),
    ), ZOOM)


def prize_star():
    sparkles = {"glint": (58, -52), "gleam": (-62, 34)}
    return Puppet("star", (
        Piece("halo", glow(circle(0, 0, 112), (WHITE, 0.9), (YELLOW, 0.45), (YELLOW, 0)), hidden=True),
        Piece("star", toy(star(0, 0, 74), YELLOW, outline=5, gloss=(-10, -36))),
        face_piece(0, 5, 56, "star"),
        *(Piece(name, _twinkle(*at, 20), at, hidden=True) for name, at in sparkles.items()),
    ), (
        Animation("normal", 2, *(show(name, [name]) for name in ("halo", *sparkles)),
                  stretch("halo", [0.85, 1.1, 0.85]),
                  turn("star", [0, 10, -10, 0]), shift("star", [(0, 0), (0, -10), (0, 0)]), show("face", BLINK),
                  stretch("glint", [0, 1, 0, 0, 0]), stretch("gleam", [0, 0, 0, 0.8, 0])),
        Animation("trigger", 0.5, turn("star", [0, 360], "out"), stretch("star", [1, 1.4, 0]),
                  show("face", ["laughing"])),
    ), ZOOM)


def bomb():
    frown = (mirrored(fill(ellipse(19, -2, 14, 15), WHITE), bead_eye(16, 0, 8),
                      stroke(line((6, -14), (33, -25)), RED, 8)),
             stroke(path("M-13 30Q0 20 13 30"), WHITE, 5))
    shell = (around(8, flat(polygon([polar(48, 8), polar(76, 22.5), polar(48, 37)], 4), RED, 4)),
             tube(path("M0 -62Q2 -86 26 -84"), SAND, 5, 3), flat(box(0, -56, 30, 20, 5), STEEL, 4),
             toy(circle(0, 0, 54), CHARCOAL, outline=5, gloss=(-28, -32)), frown)
    spark = flat(star(30, -84, 20, 7, 0.5, 2), ORANGE, 3), fill(circle(30, -84, 7), YELLOW)
    blast = [flat(star(0, 0, radius, 11, 0.66, 8), colour, 5)
             for radius, colour in ((170, RED), (132, TANGERINE), (92, YELLOW))], fill(circle(0, 0, 36), WHITE)
    smoke = around(7, merged([circle(0, -140, 36), circle(30, -128, 26), circle(-30, -126, 24)], SNOW, 4))
    bits = around(9, flat(star(0, -150, 20), GOLD, 3))
    return Puppet("bomb", (
        Piece("shell", shell, (0, 50)), Piece("spark", spark, (30, -84), "shell"),
        Piece("smoke", smoke, hidden=True), Piece("blast", blast, hidden=True), Piece("bits", bits, hidden=True),
    ), (
        Animation("normal", 1.2, stretch("shell", [1, (1.06, 0.95), 1]), turn("shell", [0, 4, -4, 0]),
                  stretch("spark", [1, 1.4, 0.8] * 3 + [1]), turn("spark", [0, 360], "linear")),
        Animation("trigger", 1.1, stretch("shell", {0: 1, 0.1: 1.4}), show("shell", {0.1: None}),
                  show("spark", {0.1: None}),
                  show("blast", {0.08: "blast", 0.6: None}), stretch("blast", {0.08: 0.4, 0.28: 1.25, 0.6: 0.2}, "out"),
                  *(show(name, {0.1: name, 1: None}) for name in ("smoke", "bits")),
                  stretch("smoke", {0.1: 0.4, 1: 1.5}, "out"), dim("smoke", {0.5: 1, 1: 0}),
                  stretch("bits", {0.1: 0.3, 1: 2}, "out"), turn("bits", [0, 70], "out"), dim("bits", {0.6: 1, 1: 0})),
    ), ZOOM)


def bake(out):
    for make in (spring, rocket, prize_star, bomb):
        make().bake_into(out)
