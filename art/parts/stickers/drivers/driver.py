"""The body and the movements that every driver shares. A head is drawn round the origin, about 130 across."""

from dataclasses import dataclass

from art.kit.look import bead_eye, closed_eye, flat, merged, toy, tube
from art.kit.palette import BLUSH, CHARCOAL, INK, STEEL, WHITE
from art.kit.shapes import circle, ellipse, line, path
from art.kit.svg import fill, flip, join, mirrored, rotate, stroke
from art.parts.registry import Toolbar
from art.parts.stickers.sticker import ZOOM, from_picture
from art.puppets.motion import Animation, shift, show, stretch, turn
from art.puppets.rig import Piece, Puppet

EDGE = 5
HEAD = ellipse(0, 0, 64, 56)
TORSO = path("M-46 118C-50 70 -34 42 0 42C34 42 50 70 46 118Q0 126 -46 118Z")
NECK, SHOULDER, AXLE = (0, 48), (-34, 74), (70, 92)


def blob(shape, colour, *decoration, gloss=False):
    return toy(shape, colour, *decoration, outline=EDGE, gloss=gloss)


def spot(shape, colour):
    return flat(shape, colour, 4)


def cheeks(x=42, y=18):
    return mirrored(fill(ellipse(x, y, 11, 8), BLUSH, 0.8))


def wide_eye(x, y, radius):
    """Nearly all pupil: with more white round it, an eye stares."""
    ball = ellipse(x, y, radius, radius * 1.12)
    return fill(ball, WHITE), stroke(ball, INK, 1.5), bead_eye(x + radius * 0.14, y + radius * 0.06, radius * 0.76)


@dataclass(frozen=True)
class Driver:
    head: object  # all of it but the eyes
    hands: str
    shirt: str
    chest: object = None  # printed on the shirt
    ear: object = None  # the right one, or a pigtail; it wiggles about `ear_root`, and so does its mirror image
    ear_root: tuple = (40, -36)
    behind: object = None  # a mane, or long hair
    eyes: tuple = (24, -8, 14)  # the right one's x, y and radius

    def puppet(self, path_name):
        return Puppet(path_name, (*self._body(), *self._head(), *self._arms()), (self._driving(),), ZOOM)

    def _body(self):
        yield Piece("body", blob(TORSO, self.shirt, self.chest), (0, 120))

    def _head(self):
        x, y, radius = self.eyes
        if self.behind:
            yield Piece("behind", self.behind, parent="head")
        if self.ear:
            yield Piece("right-ear", self.ear, self.ear_root, "head")
            yield Piece("left-ear", flip(self.ear), (-self.ear_root[0], self.ear_root[1]), "head")
        yield Piece("head", self.head, NECK, "body")
        yield Piece("eyes", join(wide_eye(side * x, y, radius) for side in (-1, 1)), parent="head",
                    poses={"eyes-shut": mirrored(closed_eye(x, y, radius))})

    def _arms(self):
        fingers = [circle(-80, 36, 14), circle(-93, 27, 6), circle(-85, 20, 6), circle(-74, 20, 6), circle(-65, 32, 6)]
        yield Piece("arm", join(tube(path("M-38 76Q-68 74 -78 46"), self.shirt, 19, EDGE),
                                merged(fingers, self.hands, 4)), SHOULDER, "body")
        yield Piece("wheel", join(stroke(line(AXLE, (92, 116)), STEEL, 11),
                                  rotate(20, stroke(ellipse(*AXLE, 14, 29), CHARCOAL, 9), about=AXLE),
                                  tube(path("M24 80Q40 94 58 88"), self.shirt, 17, EDGE),
                                  spot(circle(60, 86, 13), self.hands)), (30, 82), "body")

    def _driving(self):
        wiggle = {0: 0, 0.55: 0, 0.62: 14, 0.69: -4, 0.76: 12, 0.86: 0, 1: 0}
        ears = (turn("right-ear", wiggle), turn("left-ear", {at: -angle for at, angle in wiggle.items()}))
        return Animation(
            "animation", 3.2,
            stretch("body", [1, (1.02, 0.97)] * 4 + [1]),
            turn("head", [0, 7, -5, 6, 0]), shift("head", [(0, 0), (0, 4)] * 4 + [(0, 0)]),
            turn("arm", {0: 0, 0.1: -38, 0.2: 8, 0.3: -38, 0.4: 8, 0.5: -30, 0.7: -42, 1: 0}),
            turn("wheel", [0, -6, 4, -3, 0]),
            show("eyes", {0.3: "eyes-shut", 0.34: "eyes", 0.72: "eyes-shut", 0.86: "eyes"}),
            *(ears if self.ear else ()))

    def sticker(self, name, order=0):
        return from_picture(name, self.puppet(name).still(), Toolbar.CHARACTERS, order)
