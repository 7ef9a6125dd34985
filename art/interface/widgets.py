"""Pieces that many screens share: buttons, boards, ribbons, the padlock."""

from art.kit import palette
from art.kit.look import face, flat, round_button, toy, tube
from art.kit.palette import INK, WHITE
from art.kit.shapes import arc, box, circle, path, polygon, rect, star
from art.kit.svg import centred, clip, fill, join, mirrored, move, place, stroke

SCENE = "assets/images/scene"

# macOS asks for its own copy of some pictures, under this prefix.
DESKTOP = "desktop-"


def put_all(out, folder, pictures):
    """Bakes {name: picture} into one of the scenes' folders."""
    for name, picture in pictures.items():
        out.picture(f"{SCENE}/{folder}/{name}.png", picture)


def button(colour, symbol, disc=240, size=None):
    """A round button in a picture of `size`, one number or (width, height).

    The scenes place many buttons by their picture's size, partly off the screen or over a neighbour:
    those need a clear margin around the disc.
    """
    width, height = size if isinstance(size, tuple) else (size or disc,) * 2
    return centred(width, height, round_button(colour, symbol, disc).at(0, 0))


def board(left, top, width, height, *decoration, frame=palette.BLUE, paper=palette.CREAM, rim=34, radius=90):
    """A sheet of paper in a plastic frame, with its shadow inside the given box. `decoration` is on the paper."""
    outer = rect(left + 4, top + 4, width - 8, height - 22, radius)
    inner = rect(outer.left + rim, outer.top + rim, outer.width - 2 * rim, outer.height - 2.4 * rim, radius - rim * 0.8)
    shine = arc(outer.left + radius, outer.top + radius, radius - rim / 2, 190, 260)
    return join(move(0, 16, fill(outer, INK, 0.16)),
                toy(outer, frame, shade=rim * 0.45, gloss=False, outline=7),
                stroke(shine, WHITE, rim * 0.3, 0.65),
                clip(inner, fill(inner, palette.darker(paper, 0.07)), move(0, 12, fill(inner, paper)), decoration),
                stroke(inner, palette.darker(frame, 0.24), 5))


def studs(left, top, width, count, colour, height=30, outline=6):
    """A row of studs on the edge y = `top`. Draw the brick after them."""
    pitch = width / count
    return join(toy(box(left + pitch * (at + 0.5), top, pitch * 0.56, 2 * height, height * 0.4),
                    palette.lighter(colour, 0.12), shade=0, gloss=False, outline=outline) for at in range(count))


def brick(left, top, width, height, count, colour, outline=6):
    """A plastic brick with `count` studs, which stand above `top`."""
    pitch = min(width / count, height * 1.4)
    shine = box(left + width / 2, top + height * 0.17, width - pitch * 0.36, min(height * 0.08, 14), 7)
    return join(studs(left, top, width, count, colour, pitch * 0.2, outline),
                toy(rect(left, top, width, height, pitch * 0.14), colour, fill(shine, WHITE, 0.4), gloss=False,
                    outline=outline))


def name_plate(x, y, width=520):
    """The plate behind a popup's level number, which is written in a faint dark red."""
    return join(toy(box(x, y, width, 124, 62), palette.lighter(palette.YELLOW, 0.25), gloss=False, outline=7),
                mirrored(flat(star(x - width / 2 + 62, y - 3, 30), WHITE, 0), about=x))


def ribbon(width, height, colour):
    """A banner with folded tails, around the origin. The middle of its band is a little above it."""
    across, down = width / 2 - 8, height / 2 - 8
    band_end, band_bottom = across * 0.76, down * 0.62
    tail = polygon([(band_end - 90, -down * 0.3), (across, -down * 0.3), (across - 64, down * 0.35), (across, down),
                    (band_end - 90, down)], 14)
    fold = polygon([(band_end - 90, down), (band_end, band_bottom), (band_end - 90, band_bottom - 30)], 4)
    band = path(f"M{-band_end} {-down * 0.72}Q0 {-down * 1.25} {band_end} {-down * 0.72}V{band_bottom}"
                f"Q0 {down * 0.2} {-band_end} {band_bottom}Z")
    stitches = stroke(path(f"M{-band_end} {-down * 0.72 + 22}Q0 {-down * 1.25 + 22} {band_end} {-down * 0.72 + 22}"),
                      WHITE, 6, 0.6, dash=(22, 18))
    return join(mirrored(toy(tail, palette.darker(colour, 0.1), gloss=False), flat(fold, palette.darker(colour, 0.3))),
                toy(band, colour, stitches, shade=18, gloss=False, outline=7))


def padlock(size):
    """`size` is its height."""
    keyhole = circle(0, 26, 17) + polygon([(-6, 30), (6, 30), (12, 70), (-12, 70)], 5)
    return place([tube(path("M-46 -14V-44C-46 -106 46 -106 46 -44V-14"), palette.SILVER, 22),
                  toy(box(0, 40, 168, 130, 32), palette.GOLD, fill(keyhole, palette.outline_of(palette.GOLD)))],
                 0, 0, size / 220)


def happy_star(x, y, radius, angle=0):
    return place([toy(star(0, 0, 100), palette.GOLD, gloss=(-16, -42), shade=12), face(0, 6, 84, laughing=True)],
                 x, y, radius / 100, angle)
