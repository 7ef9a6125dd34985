"""Bakes each part's image and thumbnail, and draws the dashed outline that a course shows in its place."""

from art.kit.palette import WHITE
from art.kit.measure import hull_of
from art.kit.shapes import Shape, ellipse, polygon
from art.kit.svg import clip, element, mask, picture, stroke
from art.parts.registry import all_parts

IMAGES = "assets/images/scene/draw/blocks"
OUTLINES = "assets/images/scene/draw/blocks_ext"
THUMBNAILS = "assets/levels/blocks/images"
THUMBNAIL_DENSITY = 0.5  # the game never shows a thumbnail at more than 0.4 of the part's size

LINE_WIDTH = 18
DASH, GAP = 46, 26
HULL_REACH = 90  # how far into a sticker's hollows its outline goes
WHEEL_RADIUS = 0.48  # of the image's width


def bake(out):
    for part in all_parts().values():
        out.picture(path_in(IMAGES, part), part.picture)
        out.picture(path_in(THUMBNAILS, part), part.picture, density=THUMBNAIL_DENSITY)


def path_in(folder, part):
    return f"{folder}/{part.category}/{part.name}.png"


def dashed_outline(part):
    """Only its alpha counts: the game paints it. The line lies inside the part, so no edge is cut off."""
    if part.contour is not None:
        contour = Shape(part.contour, 0, 0, part.width, part.height)
    elif part.kind == "wheel":
        contour = ellipse(part.width / 2, part.height / 2, part.width * WHEEL_RADIUS, part.height * WHEEL_RADIUS)
    else:
        return picture(part.width, part.height, _traced(part))
    dashes = stroke(contour, WHITE, 2 * LINE_WIDTH, dash=(DASH, GAP), cap="butt")
    return picture(part.width, part.height, clip(contour, dashes))


def _traced(part):
    """The rim of the drawing, where its blurred alpha is not yet full, cut into dashes across its convex hull.

    The dashes of a wide line along the hull cross the outer edge squarely wherever it runs, thin and slanting parts
    included, and reach some way into hollows; a rim deeper in is left out.
    """
    rim = element(
        "filter",
        element("feGaussianBlur", stdDeviation=LINE_WIDTH * 0.7, **{"in": "SourceAlpha"}),
        element("feComponentTransfer", element("feFuncA", type="linear", slope=-30, intercept=28), result="outer"),
        element("feFlood", flood_color=WHITE),
        element("feComposite", in2="SourceAlpha", operator="in"),
        element("feComposite", in2="outer", operator="in"),
        id="rim", x="-25%", y="-25%", width="150%", height="150%")
    across = stroke(polygon(hull_of(part.drawing)), WHITE, 2 * HULL_REACH, dash=(DASH, GAP), cap="butt")
    return rim + mask(across, element("g", part.drawing, filter="url(#rim)"))
