"""The house look: flat round shapes with an outline of their own hue, a highlight and a shade; faces; buttons."""

from art.kit import palette
from art.kit.palette import INK, WHITE
from art.kit.shapes import arc, circle, ellipse, line, path
from art.kit.svg import centred, clip, fade, fill, join, mirrored, move, place, rotate, scale, stroke

OUTLINE = 6  # pixels, on a picture shown at its own size


def flat(shape, colour, outline=OUTLINE):
    """A shape with its outline only, for small details. Half of the outline lies outside the shape."""
    return join(fill(shape, colour), outline and stroke(shape, palette.outline_of(colour), outline))


def highlight(x, y, size, angle=-35, opacity=0.6):
    return rotate(angle, fill(ellipse(x, y, size, size * 0.48), WHITE, opacity), about=(x, y))


def toy(shape, colour, *decoration, outline=OUTLINE, shade=None, gloss=True, inside=False):
    """A shape in the full house look.

    `decoration` is clipped to the shape and lies under the highlight. `shade` is the height of the bottom band.
    `gloss` is True, False or the highlight's (x, y). With `inside`, the outline does not widen the shape.
    """
    smaller = min(shape.width, shape.height)
    shade = smaller * 0.11 if shade is None else shade
    if gloss is True:
        gloss = shape.left + smaller * 0.3, shape.top + smaller * 0.24
    edge = outline and stroke(shape, palette.outline_of(colour), outline * (2 if inside else 1))
    return join(
        clip(shape,
             fill(shape, palette.shade_of(colour)),
             move(0, -shade, fill(shape, colour)),
             decoration,
             gloss and highlight(*gloss, smaller * 0.12),
             inside and edge),
        not inside and edge)


def matt(shape, colour, *decoration, **options):
    """`toy` without the highlight, for slim or busy shapes."""
    return toy(shape, colour, *decoration, gloss=False, **options)


def merged(shapes, colour, outline=OUTLINE, shade=0):
    """Overlapping shapes with one outline around them all: a cloud, a tree top, a paw."""
    whole = sum(shapes[1:], shapes[0])
    return join(outline and stroke(whole, palette.outline_of(colour), 2 * outline),
                toy(whole, colour, outline=0, shade=shade, gloss=False))


def tube(shape, colour, width, outline=OUTLINE):
    """An open line as a fat, outlined pipe."""
    return stroke(shape, palette.outline_of(colour), width + 2 * outline) + stroke(shape, colour, width)


def ground_shadow(x, y, width):
    return fill(ellipse(x, y, width / 2, width * 0.07), INK, 0.14)


def eye(x, y, radius, look=(0.15, 0.05)):
    """A big white eye. `look` moves the pupil, in radii."""
    pupil = bead_eye(x + look[0] * radius, y + look[1] * radius, radius * 0.6)
    ball = ellipse(x, y, radius, radius * 1.12)
    return join(fill(ball, WHITE), stroke(ball, INK, radius * 0.12), pupil)


def bead_eye(x, y, radius):
    """A dark eye with a glint, for small faces."""
    return join(fill(ellipse(x, y, radius, radius * 1.15), INK),
                fill(circle(x - radius * 0.3, y - radius * 0.4, radius * 0.38), WHITE),
                fill(circle(x + radius * 0.35, y + radius * 0.4, radius * 0.17), WHITE))


def closed_eye(x, y, radius):
    """A happy, shut eye."""
    return stroke(arc(x, y + radius * 0.5, radius, 205, 335), INK, radius * 0.36)


def smile(x, y, width, colour=INK):
    """A line whose corners are level with `y`."""
    return place(stroke(path("M-50 0Q0 56 50 0"), colour, 15), x, y, width / 100)


def grin(x, y, width):
    """An open mouth with a tongue, whose top is at `y`."""
    mouth = path("M-50 0Q0 10 50 0C50 78 -50 78 -50 0Z")
    return place([clip(mouth, fill(mouth, palette.MOUTH), fill(ellipse(0, 58, 32, 25), palette.BLUSH)),
                  stroke(mouth, INK, 9)], x, y, width / 100)


def face(x, y, width, laughing=False):
    """Two bead eyes, rosy cheeks and a smile."""
    return place([mirrored(bead_eye(25, -10, 9), fill(ellipse(41, 11, 10, 7), palette.BLUSH, 0.75)),
                  grin(0, 8, 32) if laughing else smile(0, 10, 32)], x, y, width / 100)


def symbol_line(*points, width=16):
    """A white stroke of a button's symbol."""
    return stroke(line(*points), WHITE, width)


def round_button(colour, symbol, size=240):
    """A button's picture. `symbol` is drawn in WHITE around the origin, within 60 units of it."""
    symbol = join(symbol)
    disc = circle(0, 0, 98)
    return centred(size, size, scale(
        size / 240,
        fill(circle(0, 5, 114), INK, 0.18),
        move(0, -2,
             fill(circle(0, 0, 113), WHITE),
             toy(disc, colour, outline=0, shade=13, gloss=False),
             stroke(disc, palette.darker(colour, 0.22), 4),
             fade(0.55, stroke(arc(0, 0, 81, 205, 245), WHITE, 11), fill(circle(-17, -79, 5.5), WHITE)),
             move(0, 3, symbol.replace(WHITE, palette.darker(colour, 0.22))),
             move(0, -3, symbol))))
