"""Harmless things to knock over. They are light, so that none stops a car."""

from art.kit import palette
from art.kit.look import flat, matt, toy
from art.kit.palette import WHITE, WOOD
from art.kit.shapes import box, circle, line, polygon, wedge
from art.kit.svg import centred, fill, stroke
from art.road.sprites.sprite import Body, BodyType, Sprite, centred_corners

GRAIN = palette.darker(WOOD, 0.2)


def _toy(name, outline, colour, *decoration):
    shape = polygon(outline, 10)
    return Sprite(name, centred(shape.width, shape.height, matt(shape, colour, decoration, inside=True, outline=5)),
                  Body((tuple(outline),), type=BodyType.DYNAMIC, density=0.25, friction=0.3, bounce=0.5, damping=0.3))


def _nails(*places):
    """Round heads, so that a plank reads as wood that was made into something, not as a brown bar."""
    return [flat(circle(x, y, 9), palette.SILVER, 3) for x, y in places]


def _ball(radius=100):
    colours = palette.YELLOW, palette.BLUE, palette.GREEN
    panels = [fill(wedge(0, 0, radius, 120 * at, 120 * at + 60), colour) for at, colour in enumerate(colours)]
    drawing = toy(circle(0, 0, radius), palette.SNOW, panels, flat(circle(0, 0, 20), WHITE, 4), inside=True, outline=5)
    return Sprite("prop-qiu-2", centred(2 * radius, 2 * radius, drawing),
                  Body(radius=radius, type=BodyType.DYNAMIC, density=0.15, friction=0.2, bounce=0.7, damping=0.5))


TOYS = {
    "cone": _toy("props-1", [(-12, -70), (12, -70), (55, 70), (-55, 70)], palette.ORANGE,
                 fill(box(0, -10, 120, 30), WHITE), fill(box(0, 60, 120, 24), palette.darker(palette.ORANGE, 0.25))),
    "crate": _toy("prop-wooden-1", centred_corners(150, 150), WOOD, stroke(box(0, 0, 104, 104), GRAIN, 6),
                  stroke(line((-52, -52), (52, 52)) + line((52, -52), (-52, 52)), GRAIN, 6)),
    "beam": _toy("prop-wooden-2", centred_corners(400, 50), WOOD,
                 stroke(line((-130, -6), (-20, -6)) + line((30, 6), (130, 6)), GRAIN, 5), _nails((-172, 0), (172, 0))),
    "post": _toy("prop-wooden-3", centred_corners(60, 300), WOOD,
                 stroke(line((-7, -100), (-7, -10)) + line((7, 20), (7, 90)), GRAIN, 5), _nails((0, -128), (0, 128))),
    "roof": _toy("prop-wooden-4", [(0, -75), (200, 75), (-200, 75)], palette.VIOLET,
                 flat(circle(0, 14, 30), palette.CREAM, 5)),
    "ball": _ball(),
}
