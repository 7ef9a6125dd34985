"""The car editor's strip, panels and sliders."""

from art.interface import symbols
from art.interface.common import CORNER
from art.interface.mascot import wheel
from art.interface.widgets import brick, button, put_all
from art.kit import palette
from art.kit.look import eye, flat, round_button, smile, toy
from art.kit.palette import GO, INK, PANEL, PANEL_EDGE, WHITE
from art.kit.shapes import box, circle, ellipse, line, path, polar, polygon, rect, star
from art.kit.svg import centred, fill, join, mirrored, move, picture, place, rotate, scale, stroke, text

SWATCH_WIDTH, SWATCH_HEIGHT = 150, 122
CARD_WIDTH, CARD_HEIGHT = 290, 200


def strip(height):
    """The shelf of a toolbar, stretched to the screen's width.

    The course build's shelf stops just short of the screen's right edge, so that end is finished with the edge of
    the top. It is drawn about as wide as a screen, so that stretching hardly widens it: the free build's shelf, which
    reaches 30 past either edge, keeps it out of sight.
    """
    width, corner = 2048, 12

    def band(top, right, colour):
        """Down from `top`, and in from the right by `right`."""
        return fill(rect(0, top, width - right, height - top, (0, max(corner - top, 0), 0, 0)), colour)

    return picture(width, height, band(0, 0, PANEL_EDGE), band(6, 6, palette.lighter(PANEL, 0.7)), band(18, 6, PANEL))


def side_panel(height, shown_height):
    """A tray against the screen's right edge, drawn so that it looks right once stretched to `shown_height`."""
    tray = rect(3, 3, 240, shown_height - 6, 36)
    return picture(SWATCH_WIDTH + 34, height,
                   scale((1, height / shown_height), fill(tray, palette.SKY_LOW), stroke(tray, PANEL_EDGE, 6)))


def swatch(colour):
    return picture(SWATCH_WIDTH, SWATCH_HEIGHT, brick(8, 28, 134, 86, 2, colour, outline=5))


def tick(colour, edge):
    mark = line((-28, 10), (-8, 30), (30, -12))
    return centred(SWATCH_WIDTH, SWATCH_HEIGHT, stroke(mark, edge, 27, 0.55), stroke(mark, colour, 17))


def card_paper():
    card = rect(-60, 8, CARD_WIDTH + 54, CARD_HEIGHT - 22, 50)
    return picture(CARD_WIDTH, CARD_HEIGHT, move(0, 8, fill(card, INK, 0.14)),
                   toy(card, palette.CREAM, gloss=False, shade=14, outline=0), stroke(card, palette.ORANGE, 7))


def card_icon(*parts):
    """The cards' left ends stay off the screen, so their icons sit to the right."""
    return centred(CARD_WIDTH, CARD_HEIGHT, move(36, -6, *parts))


def _lamp():
    rays = (stroke(line(polar(60, angle, 0, 8), polar(76, angle, 0, 8)), palette.ORANGE, 9)
            for angle in range(-170, 0, 40))
    return join(rays, toy(path("M-42 40V8C-42 -52 42 -52 42 8V40Z"), palette.RED, gloss=(-16, -8), outline=5),
                toy(box(0, 50, 112, 26, 10), palette.STEEL, gloss=False, outline=5))


def _window():
    pane = polygon([(-48, -38), (14, -38), (50, 38), (-48, 38)], 10)
    return join(toy(polygon([(-66, -56), (26, -56), (78, 56), (-66, 56)], 18), palette.GREEN, gloss=False, outline=5),
                toy(pane, palette.GLASS, stroke(line((-34, 14), (-8, -24)) + line((-12, 20), (6, -6)), WHITE, 8),
                    gloss=False, outline=4))


def _bear():
    ear = flat(circle(44, -42, 22), palette.WOOD, 5) + fill(circle(44, -42, 10), palette.BLUSH)
    return join(mirrored(ear), toy(ellipse(0, 6, 64, 57), palette.WOOD, gloss=False, outline=5),
                fill(ellipse(0, 28, 28, 22), palette.CREAM), eye(-24, -6, 13), eye(24, -6, 13),
                fill(ellipse(0, 18, 10, 7), INK), smile(0, 30, 24))


def _propeller():
    blades = (rotate(angle, toy(ellipse(0, -38, 21, 36), colour, gloss=False, outline=5))
              for angle, colour in ((0, palette.RED), (120, palette.BLUE), (240, palette.GREEN)))
    return move(0, 12, blades, flat(circle(0, 0, 16), palette.YELLOW, 5))


def _lettering():
    return join(place(text(sign, 0, 0, 118, colour, palette.outline_of(colour), 6), x, y, angle=angle)
                for sign, colour, x, y, angle in (("A", palette.PINK, -32, -4, -10), ("1", palette.BLUE, 44, 8, 10)))


BRICK_CATEGORIES = (brick(-68, -28, 136, 82, 2, palette.RED, outline=5), wheel(0, 0, 70), _lamp(), _window())
STICKER_CATEGORIES = (_propeller(), _lettering(), _bear(),
                      toy(star(0, 6, 80), palette.GOLD, gloss=(-12, -26), outline=5))


def knob(size):
    return round_button(palette.ORANGE, [stroke(line((x, -34), (x, 34)), WHITE, 17) for x in (-32, 0, 32)], size)


def track(width, height):
    groove = box(0, 0, width - 6, height - 6, min(width, height) / 2)
    return centred(width, height, fill(groove, PANEL_EDGE), stroke(groove, palette.darker(PANEL_EDGE), 5))


def slider_plate():
    """A small wheel, room for the track, a big wheel. The track is centred 65 left of the picture's centre."""
    plate = rect(6, 6, 946, 140, 70)
    return picture(1050, 152, fill(plate, palette.SKY_LOW), stroke(plate, PANEL_EDGE, 6),
                   wheel(78, 76, 32), wheel(874, 76, 58))


def confirm_again():
    """The second face of the confirm button: one more press starts the race.

    The button is centred 0.35 of its picture from the corner, so the rosette's points must stay within that
    distance of the centre, with room for the outline, or the screen's edges cut them off.
    """
    reach = 0.35 * CORNER["size"] - 12
    return centred(CORNER["size"], CORNER["size"], flat(star(0, 0, reach, 14, 0.85, 8), palette.YELLOW, 5),
                   round_button(GO, symbols.FLAG, 206).at(0, 2))


def bake(out):
    colours_height = 20 + SWATCH_HEIGHT * len(palette.BRICKS)
    put_all(out, "draw/layout", {
        "ui1": strip(280),
        "ui3-sure-1": button(GO, symbols.TICK, **CORNER),
        "ui3-sure-2": confirm_again(),
        "color-di": side_panel(900, 450),
        "color-di2": side_panel(colours_height, colours_height + 138),
        **{f"color-{word}": swatch(colour) for word, colour in palette.BRICKS.items()},
        "icon-gou2-1": tick(WHITE, INK),
        "icon-gou2-2": tick(GO, palette.outline_of(GO)),
        "dian-1": centred(150, 150, wheel(0, 0, 70, palette.SILVER)),
        "dian-2": centred(150, 150, wheel(0, 0, 70)),
        "ka-paper-1": card_paper(),
        **{f"ka-icon-{number}": card_icon(icon) for number, icon in enumerate(BRICK_CATEGORIES, 1)},
        **{f"ka-paster-{number}": card_icon(icon) for number, icon in enumerate(STICKER_CATEGORIES, 1)},
    })
    put_all(out, "draw", {
        "scaleButton": knob(136),
        "scaleButtonBase": track(620, 40),
        "sliderBase": slider_plate(),
        "brs": knob(120),
        "brs_h": knob(120),
        "brsBase": track(40, 520),
        "brsBase_h": track(520, 40),
    })
