"""Animations of puppets, in the drawings' own terms: y down, degrees clockwise.

`keys` is a list of values spread evenly over the animation, or a dict from a share of its length (0 to 1) to a value.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Motion:
    piece: str
    timeline: str
    keys: list | dict
    curve: str = "smooth"

    def record(self, seconds, zoom):
        keys = self.keys
        if not isinstance(keys, dict):
            keys = {index / max(len(keys) - 1, 1): value for index, value in enumerate(keys)}
        return [{"time": round(share * seconds, 4), "curve": self.curve, **self._fields(value, zoom)}
                for share, value in sorted(keys.items())]

    def _fields(self, value, zoom):
        match self.timeline:
            case "rotate":
                return {"angle": -value}
            case "translate":
                return {"x": value[0] * zoom, "y": -value[1] * zoom}
            case "scale":
                return dict(zip("xy", value if isinstance(value, tuple) else (value, value)))
            case "color":
                return {"color": f"ffffff{round(255 * value):02x}"}
            case _:
                return {"name": value or ""}


class Animation:
    def __init__(self, name, seconds, *motions):
        self.name, self.seconds, self.motions = name, seconds, motions

    def record(self, puppet):
        bones, slots = {}, {}
        for motion in self.motions:
            piece = puppet.piece(motion.piece)
            owner = (slots.setdefault(piece.slot, {}) if motion.timeline in ("color", "attachment")
                     else bones.setdefault(piece.name, {}))
            owner[motion.timeline] = motion.record(self.seconds, puppet.zoom)
        return {"name": self.name, "duration": self.seconds, "bones": bones, "slots": slots}


def turn(piece, keys, curve="smooth"):
    return Motion(piece, "rotate", keys, curve)


def shift(piece, keys, curve="smooth"):
    return Motion(piece, "translate", keys, curve)


def stretch(piece, keys, curve="smooth"):
    """A value is one factor, or (across, down)."""
    return Motion(piece, "scale", keys, curve)


def dim(piece, keys, curve="smooth"):
    """A value is an opacity."""
    return Motion(piece, "color", keys, curve)


def show(piece, keys):
    """A value is the piece's own name, one of its poses, or None to hide it."""
    return Motion(piece, "attachment", keys, "step")
