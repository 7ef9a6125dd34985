"""The small face that things wear."""

from art.kit.look import closed_eye, face, grin
from art.kit.palette import BLUSH
from art.kit.shapes import ellipse
from art.kit.svg import fill, mirrored, place
from art.puppets.rig import Piece


def face_piece(x, y, width, parent):
    """The piece "face", which has the pose "laughing"."""
    laughing = mirrored(closed_eye(25, -10, 10), fill(ellipse(41, 11, 10, 7), BLUSH, 0.75)), grin(0, 6, 38)
    return Piece("face", face(x, y, width), (x, y), parent, {"laughing": place(laughing, x, y, width / 100)})
