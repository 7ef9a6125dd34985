"""Pictures of whole levels with their solutions in place, for the designer."""

from art.kit import palette, svg
from art.kit.shapes import box, circle, line, polygon, rect
from art.pipeline.contact_sheet import FOLDER, MAX_PAGE_HEIGHT, PAGE_WIDTH
from art.pipeline.outputs import Drawing
from art.pipeline.rasteriser import rasterise
from art.road.landscape import layers_of

MARGIN = 1400  # level units shown round the road and the marks
RULER_STEP = 1000
BODY_COLOUR, SOLUTION_COLOUR = "#d000d0", palette.DARK_BLUE


def draw_overviews(levels, build_folder, bodies=False, span=None):
    """Draws the levels one above the other, or their parts between the two x of `span`. Gives the pages' files."""
    pages = [[]]
    for strip in (_strip(level, bodies, span) for level in levels):
        if pages[-1] and sum(other.height for other in pages[-1]) + strip.height > MAX_PAGE_HEIGHT:
            pages.append([])
        pages[-1].append(strip)
    (build_folder / FOLDER).mkdir(exist_ok=True)
    for old in (build_folder / FOLDER).glob("levels-*.png"):
        old.unlink()
    drawings = [_page(strips, f"{FOLDER}/levels-{number}.png") for number, strips in enumerate(pages, 1)]
    rasterise(drawings, build_folder)
    return [build_folder / drawing.source for drawing in drawings]


def _page(strips, name):
    parts, y = [], 0
    for strip in strips:
        parts.append(svg.move(0, y, svg.clip(rect(0, 0, strip.width, strip.height), strip.body)))
        y += strip.height
    return Drawing(svg.picture(PAGE_WIDTH, y, parts).document(), ((name, PAGE_WIDTH, y),), name)


def _strip(level, bodies, span):
    left, right = span or (-MARGIN, level.end.x + MARGIN / 2)
    heights = [y for stretch in level.between(left, right) for y in (stretch.y, stretch.end_y)] or [0]
    top, bottom = min(heights) - MARGIN, max(heights) + MARGIN * 0.7
    zoom = PAGE_WIDTH / (right - left)
    items = [item for layer in layers_of(level).values() for item in layer]
    world = ([_in_place(item, _cropped(item.sprite.picture)) for item in items],
             [_notes(item, 2 / zoom) for item in level.items],
             bodies and [_in_place(item, _outlines(item.sprite.body, 1 / zoom)) for item in items])
    height = (bottom - top) * zoom
    ruler = (svg.text(str(x), (x - left) * zoom, height - 10, 12, palette.CREAM)
             for x in range(0, round(right), RULER_STEP))
    label = f"{level.name}  {level.title}"
    return svg.picture(PAGE_WIDTH, height, svg.fill(rect(0, 0, PAGE_WIDTH, height), palette.SKY),
                       svg.scale(zoom, svg.move(-left, -top, world)), ruler,
                       svg.text(label, PAGE_WIDTH / 2, 14, 18, palette.INK))


def _cropped(picture):
    return svg.clip(box(0, 0, picture.width, picture.height), picture.at(0, 0))


def _in_place(item, drawing):
    across, down = item.scale
    return svg.move(item.x, item.y, svg.scale((-across if item.flipped else across, down), drawing))


def _outlines(body, width):
    shapes = [circle(0, 0, body.radius)] if body.radius else map(polygon, body.polygons)
    return [svg.stroke(shape, BODY_COLOUR, width) for shape in shapes]


def _notes(item, width):
    """A dashed frame round what the child places, and a line along what slides."""
    reach = item.sprite.motion.settings | item.settings if item.sprite.motion else {}
    slides = item.sprite.motion and item.sprite.motion.action.startswith("move")
    track = slides and line((item.x - reach.get("left", 0), item.y - reach.get("up", 0)),
                            (item.x + reach.get("right", 0), item.y + reach.get("down", 0)))
    frame = box(item.x, item.y, item.size[0] + 60, item.size[1] + 60, 30)
    return (track and svg.stroke(track, palette.INK, width, 0.6),
            item.movable and svg.stroke(frame, SOLUTION_COLOUR, width, dash=(3 * width, 3 * width)))
