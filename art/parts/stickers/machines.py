"""Stickers that the game brings to life: propellers, exhausts and a wobbling ball. It knows them by name."""

from art.kit.look import matt, toy, tube
from art.kit.palette import (BLUE, CHARCOAL, GOLD, GREEN, GREY, ORANGE, RED, SILVER, SNOW, STEEL, TANGERINE, VIOLET,
                             WHITE, YELLOW, lighter)
from art.kit.shapes import box, circle, ellipse, line, path, polygon, rect, star
from art.kit.svg import around, fill, mirrored, place, rotate
from art.parts.registry import Toolbar
from art.parts.stickers.sticker import ZOOM, from_picture
from art.puppets.faces import face_piece
from art.puppets.motion import Animation, dim, shift, show, stretch, turn
from art.puppets.rig import Piece, Puppet

TONGUE = path("M0 -30C-30 -46 -60 -40 -96 -38Q-80 -26 -82 -20Q-116 -18 -150 0Q-116 18 -82 20Q-80 26 -96 38"
              "C-60 40 -30 46 0 30C22 16 22 -16 0 -30Z")


def jet_flame(x, y, size=1, colours=(TANGERINE, YELLOW, WHITE)):
    """It leaves (x, y) for the left."""
    outer, middle, core = colours
    return place([matt(TONGUE, outer, shade=0, outline=5), place(fill(TONGUE, middle), 0, 0, 0.68),
                  place(fill(TONGUE, core), 0, 0, 0.34)], x, y, size)


def _whirling(axis):
    """Blades seen from the side, which spin by shrinking through their hub and growing out again."""
    sizes = [(size, 1) if axis == "across" else (1, size) for size in (1, -1, 1)]
    return Animation("animation", 0.3, stretch("blades", sizes), show("blur", ["blur"]), dim("blur", [0.5, 1, 0.5]))


def propeller():
    blade = path("M0 0C-34 -44 -30 -112 0 -112C30 -112 34 -44 0 0Z")
    return Puppet("airscrew2", (
        Piece("blur", fill(ellipse(0, 0, 26, 114), WHITE, 0.55), hidden=True),
        Piece("shaft", toy(rect(-74, -30, 56, 60, (6, 26, 26, 6)), SILVER)
              + tube(line((-20, 0), (0, 0)), STEEL, 12, 4)),
        Piece("blades", around(2, matt(blade, RED, fill(box(0, -84, 70, 16), WHITE), shade=0))),
        Piece("nose", toy(path("M-12 -22C40 -26 58 0 58 0C58 0 40 26 -12 22Z"), YELLOW)),
    ), (_whirling("down"),), ZOOM)


def rotor():
    blade = matt(path("M0 0C60 -22 190 -30 190 -2C190 20 60 14 0 0Z"), BLUE, fill(box(146, 0, 22, 60), WHITE))
    mast = tube(line((0, 0), (0, 50)), STEEL, 14, 4), toy(path("M-48 82C-48 30 48 30 48 82Z"), RED)
    return Puppet("attachments/luoxuanj", (
        Piece("blur", fill(ellipse(0, -2, 192, 22), WHITE, 0.55), hidden=True), Piece("mast", mast),
        Piece("blades", mirrored(blade)), Piece("cap", toy(circle(0, -2, 21), YELLOW)),
    ), (_whirling("across"),), ZOOM)


def _fan(path_name, blades):
    return Puppet(path_name, (
        Piece("stick", tube(line((0, 0), (0, 140)), SNOW, 10, 4)), Piece("blades", blades),
        Piece("cap", toy(circle(0, 0, 15), GOLD)),
    ), (Animation("animation", 0.6, turn("blades", [0, 360], "linear")),), ZOOM)


def pinwheel():
    sail = polygon([(0, 0), (0, -92), (48, -44)], 5)
    return _fan("airscrew1", [rotate(90 * at, matt(sail, colour, shade=0))
                              for at, colour in enumerate((RED, YELLOW, GREEN, BLUE))])


def windmill():
    return _fan("airscrew3", around(3, matt(ellipse(0, -48, 24, 46), ORANGE, shade=0)))


def wobbler():
    coil = line((0, 96), *((18 if at % 2 else -18, 88 - 11 * at) for at in range(6)), (0, 24))
    return Puppet("attachments/zhongxinqiu", (
        Piece("coil", tube(coil, GREY, 5, 3), (0, 96)),
        Piece("foot", toy(path("M-36 122C-36 82 36 82 36 122Z"), VIOLET)),
        Piece("ball", toy(circle(0, -8, 44), YELLOW), (0, 30), "coil"),
        face_piece(0, -6, 70, "ball"),
    ), (Animation("animation", 1.6, turn("coil", [0, 24, -24, 16, -16, 0]), turn("ball", [0, 16, -18, 12, -12, 0]),
                  show("face", {0.15: "laughing", 0.55: "face"})),), ZOOM)


def _exhaust(path_name, slot_name, pipe, flame, mouth):
    """The game centres the slot of that name where the sticker was, so it is all that the sticker shows."""
    flicker = [(1, 1), (1.3, 0.88), (0.92, 1.1), (1.2, 0.95), (1, 1)]
    sparks = [place(fill(star(0, 0, 11), YELLOW), mouth[0] - x, mouth[1] + y)
              for x, y in ((40, -40), (70, 44), (96, -14))]
    return Puppet(path_name, (
        Piece("flame", flame, mouth, hidden=True), Piece("sparks", sparks, mouth, hidden=True),
        Piece("pipe", pipe, settings=f"name_{slot_name}"),
    ), (
        Animation("animation", 0.3, show("flame", [None]), show("sparks", [None]), stretch("pipe", [1])),
        Animation("dianhuo", 0.4, show("flame", ["flame"]), stretch("flame", [0.1, 0.5, 0.2, 1.4, 1]),
                  stretch("pipe", [1, (0.92, 1.1), (1.05, 0.95), 1])),
        Animation("fire", 0.32, show("flame", ["flame"]), show("sparks", ["sparks"]), stretch("flame", flicker),
                  shift("sparks", [(0, 0), (-130, 0)], "linear"), dim("sparks", [1, 1, 0]),
                  shift("pipe", [(0, 0), (1, -1.5), (-1, 1), (0, 0)])),
    ), ZOOM)


def exhaust_pipe():
    pipe = (tube(path("M0 0H46Q74 0 74 -30"), SILVER, 24), matt(box(74, -36, 50, 18, 7), STEEL),
            toy(polygon([(-66, -34), (16, -20), (16, 20), (-66, 34)], 8), SILVER, fill(box(-6, 0, 14, 70), RED)),
            matt(box(-68, 0, 20, 76, 10), GOLD))
    return _exhaust("guanzi", "equips-guanzi-guanzi2", pipe, jet_flame(-72, 0), (-72, 0))


def booster():
    hull = path("M-64 -36H30C76 -36 104 -12 110 0C104 12 76 36 30 36H-64Z")
    fins = [matt(polygon([(-54, 30 * side), (-78, 70 * side), (-30, 64 * side), (6, 30 * side)], 9), RED)
            for side in (-1, 1)]
    pipe = (fins, matt(polygon([(-94, -32), (-56, -20), (-56, 20), (-94, 32)], 6), CHARCOAL),
            matt(hull, SNOW, fill(rect(56, -40, 60, 80), RED), fill(star(-4, 0, 22), BLUE)))
    flame = jet_flame(-88, 0, 1.1, (BLUE, lighter(BLUE, 0.6), WHITE))
    return _exhaust("guanzi2", "equips-guanzi2-guanzi3", pipe, flame, (-88, 0))


STICKERS = {"mix-spine-guang2": exhaust_pipe, "mix-spine-guang3": booster, "new-pasters-82": propeller,
            "mix-spine-luoxuanj": rotor, "mix-spine-zhongxinqiu": wobbler}


def parts():
    for name, make in STICKERS.items():
        yield from_picture(name, make().still(), Toolbar.MIX, order=-2)


def bake(out):
    for make in (*STICKERS.values(), pinwheel, windmill):
        make().bake_into(out)
