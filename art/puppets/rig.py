"""A puppet is drawn in one piece of paper's coordinates, y down, and cut up here into a skeleton and its pictures."""

from dataclasses import dataclass, field

from art.kit import svg
from art.kit.measure import Box, box_of, union

FOLDER = "assets/spine/shape"


@dataclass(frozen=True)
class Piece:
    """One picture on a bone of its own."""

    name: str  # without underscores, which the game reads as settings
    drawing: object
    pivot: tuple = (0, 0)
    parent: str = "root"
    poses: dict = field(default_factory=dict)  # other drawings that `motion.show` can swap in
    hidden: bool = False  # until `motion.show` shows it
    box: Box | None = None  # in pixels; None: just large enough
    settings: str | None = None  # the slot's name, when the game looks for it

    @property
    def slot(self):
        return self.settings or self.name


@dataclass(frozen=True)
class Puppet:
    path: str  # the name that the game loads it by
    pieces: tuple  # back to front
    animations: tuple
    zoom: float = 1  # pixels for each unit of the drawings

    def still(self):
        """The setup pose as one picture. Its centre is the skeleton's origin, so either can stand for the other."""
        return self._frame().cut(svg.scale(self.zoom, (piece.drawing for piece in self.pieces if not piece.hidden)))

    def in_still(self, x, y):
        """Where a point of the drawings lies in `still`, from the picture's centre."""
        centre_x, centre_y = self._frame().centre
        return x * self.zoom - centre_x, y * self.zoom - centre_y

    def bake_into(self, out, base=FOLDER):
        folder = f"{base}/{self.path}"
        origin = self._frame().centre
        pivots = {"root": origin} | {piece.name: tuple(self.zoom * at for at in piece.pivot) for piece in self.pieces}
        skin = {piece.slot: self._attachments(out, folder, piece, pivots[piece.name]) for piece in self.pieces}
        out.json(f"{folder}/export/skeleton.json", {
            "bones": [{"name": "root"}] + [
                {"name": piece.name, "parent": piece.parent, **offset(pivots[piece.parent], pivots[piece.name])}
                for piece in self._parents_first()],
            "slots": [{"name": piece.slot, "bone": piece.name, "attachment": "" if piece.hidden else piece.name}
                      for piece in self.pieces],
            "skins": {"default": skin},
            "animations": [animation.record(self) for animation in self.animations]})

    def piece(self, name):
        for piece in self.pieces:
            if piece.name == name:
                return piece
        raise ValueError(f"the puppet {self.path} has no piece '{name}'")

    def _box(self, piece, drawing):
        return piece.box or box_of(svg.scale(self.zoom, drawing))

    def _frame(self):
        return union(self._box(piece, piece.drawing) for piece in self.pieces if not piece.hidden)

    def _attachments(self, out, folder, piece, pivot):
        records = {}
        for name, drawing in ({piece.name: piece.drawing} | piece.poses).items():
            box = self._box(piece, drawing)
            picture = box.cut(svg.scale(self.zoom, drawing))
            out.picture(f"{folder}/images/{name}.png", picture)
            records[name] = {**offset(pivot, box.centre), "width": picture.width, "height": picture.height}
        return records

    def _parents_first(self, parent="root"):
        for piece in self.pieces:
            if piece.parent == parent:
                yield piece
                yield from self._parents_first(piece.name)


def offset(start, end):
    """From one point of a drawing to another, as a skeleton file has it: y up."""
    return {"x": end[0] - start[0], "y": start[1] - end[1]}
