"""The course select and the level select, and the backdrop that the gallery shares with them."""

from art.interface import mascot, scenery, symbols
from art.interface.common import CORNER
from art.interface.layout import CANVAS_HEIGHT, CENTRE_X, TILE_PERIOD, TILE_WIDTH, Layout, group
from art.interface.widgets import brick, button, padlock, put_all, studs
from art.kit import palette
from art.kit.look import flat, ground_shadow, round_button, toy
from art.kit.palette import GO, WHITE
from art.kit.shapes import box, circle, line, polygon, rect
from art.kit.svg import centred, fill, join, mirrored, picture, place, stroke

ROAD_HEIGHT, HILLS_HEIGHT = 280, 620
ROAD_TOP = CANVAS_HEIGHT - ROAD_HEIGHT
LANE_Y = ROAD_TOP + 140

# Kind, x, y, size, and the edge that it keeps its distance from.
CLOUD_PLACES = ((0, 620, 200, 0.7, "T"), (1, 1480, 270, 0.6, "T"), (3, 60, 1270, 0.8, None), (2, 1900, 1000, 0.8, None),
                (2, -700, 560, 0.9, "T"), (1, 2700, 1350, 0.9, None))


def hills():
    far = scenery.Ridge(TILE_PERIOD, 170, (1, 60, 40), (2, 50, 160))
    middle = scenery.Ridge(TILE_PERIOD, 360, (2, 40, 300), (3, 16, 0))
    near = scenery.Ridge(TILE_PERIOD, 540, (3, 10, 90))
    verge = ((150, scenery.tree(fruit=palette.RED), 0.8), (330, scenery.bush(), 0.9), (470, scenery.flower(WHITE), 0.9),
             (700, scenery.house(palette.YELLOW, palette.RED), 0.8), (830, scenery.fence(5), 0.8),
             (1150, scenery.fir(), 0.75), (1330, scenery.flower(palette.PINK), 0.9),
             (1540, scenery.house(palette.PINK, palette.BLUE), 0.8), (1720, scenery.bush(), 0.8),
             (1900, scenery.tree(), 0.8))
    return picture(TILE_WIDTH, HILLS_HEIGHT, far.land(palette.HILL_FAR, HILLS_HEIGHT),
                   middle.land(palette.HILL_MIDDLE, HILLS_HEIGHT), near.land(palette.HILL_NEAR, HILLS_HEIGHT),
                   (near.stand(x, thing, size, sink=44) for x, thing, size in verge))


def road():
    """It is stretched to the screen's width, so nothing changes along it."""
    bands = ((0, palette.CREAM), (18, palette.darker(palette.ROAD, 0.06)), (28, palette.ROAD), (262, palette.CREAM))
    return picture(64, ROAD_HEIGHT, (fill(rect(0, top, 64, ROAD_HEIGHT), colour) for top, colour in bands))


def lane_line():
    """The gallery's road marking, with a gap for the page number."""
    return centred(5120, 24, mirrored(stroke(line((250, 0), (2560, 0)), WHITE, 18, dash=(90, 90))))


def page_car():
    """The current page's dot, among the road's dashes. Fifteen dots, 140 apart, span all but the last 88 units of a
    narrow screen, so the car and the dashes are small enough to stay clear of its edges."""
    car = join(flat(polygon([(-28, -32), (12, -32), (26, -4), (-28, -4)], 9), palette.YELLOW, 4),
               fill(polygon([(-19, -24), (7, -24), (15, -9), (-19, -9)], 4), palette.GLASS),
               flat(box(0, 6, 82, 28, 11), palette.RED, 4), mirrored(mascot.wheel(22, 22, 15)))
    return centred(72, 66, place(car, 0, 0, 0.8))


def write_layout(out):
    layout = Layout(out, "select")
    clouds = [layout.picture(f"cloud{kind + 1}", scenery.cloud(kind)) for kind in range(len(scenery.CLOUDS))]
    dash = layout.picture("square1", centred(66, 66, fill(box(0, 0, 62, 22, 11), WHITE)))
    layout.picture("square2", page_car())
    layout.write(
        layout.layer(layout.picture("sky", scenery.sky()), CENTRE_X, 1366, bkg=1),
        group("cloud", *(layout.layer(clouds[kind], x, y, f"cloud-{at}", size, **({"anchor": edge} if edge else {}))
                         for at, (kind, x, y, size, edge) in enumerate(CLOUD_PLACES, 1))),
        layout.tiles(layout.picture("hills", hills()), ROAD_TOP - HILLS_HEIGHT + 4, anchor="B"),
        layout.layer(layout.picture("road", road()), CENTRE_X, ROAD_TOP + ROAD_HEIGHT / 2, anchor="B"),
        layout.layer(layout.picture("line", lane_line()), CENTRE_X, LANE_Y, anchor="B", hide=1),
        layout.layer(dash, CENTRE_X, LANE_Y, anchor="B", hide=1),
        layout.layer(dash, CENTRE_X, LANE_Y, "square1-2", anchor="B", hide=1))


def free_card():
    """Loose parts around a plus: build whatever you like."""
    parts = ((palette.RED, -190, -160, -18), (palette.YELLOW, 200, -150, 16), (palette.BLUE, -190, 170, 12))
    bricks = (place(brick(-85, -45, 170, 100, 2, colour), x, y, angle=tilt) for colour, x, y, tilt in parts)
    return centred(620, 560, bricks, mascot.wheel(200, 170, 88), round_button(GO, symbols.PLUS, 320).at(0, 0))


def level_card():
    """A brick on wheels, in greys because the scene tints it. The dark disc sets off a white number."""
    tone = "#f0f0f0"
    body = rect(-160, -146, 320, 316, 48)
    # The tint turns the whole card cyan on a pale cyan page: a dark rim and a deep shade keep it apart from the page.
    rim = "#6e6e6e"
    stud_rims = (stroke(box(-78 + 156 * at, -146, 87, 80, 16), rim, 9) for at in range(2))
    return centred(340, 500, ground_shadow(0, 224, 330), studs(-156, -146, 312, 2, tone, 40, 7), stud_rims,
                   toy(body, tone, gloss=(-112, -104), shade=44, outline=0), stroke(body, rim, 9),
                   fill(circle(0, 0, 108), WHITE), fill(circle(0, 0, 96), "#7c9cc4"),
                   mirrored(mascot.wheel(92, 170, 54, WHITE)))


def bake(out):
    write_layout(out)
    put_all(out, "select", {
        "add": button(GO, symbols.PLUS, **CORNER),
        "ui6-jiahao": free_card(),
        "ui6-suo": centred(340, 420, padlock(410)),
        "ui6-heidian-1": centred(64, 64, toy(circle(0, 0, 27), palette.ORANGE, outline=5)),
        "ui6-heidian-2": centred(64, 64, flat(circle(0, 0, 18), palette.PANEL_EDGE, 0)),
    })
    put_all(out, "level_select", {"base": level_card(), "lock2": centred(130, 156, padlock(150))})
