"""What ends the run at a touch: red and spiky. Their bodies are sensors, as large as they look."""

from art.kit import palette
from art.kit.look import bead_eye, flat, matt, toy, tube
from art.kit.palette import INK, RED, WHITE
from art.kit.shapes import box, circle, ellipse, line, path, polar, polygon, star
from art.kit.svg import around, centred, fill, join, mirrored, move, place, stroke
from art.road.sprites.machines import LEFT_AND_RIGHT, UP_AND_DOWN, arrow, bolt
from art.road.sprites.sprite import Body, Layer, Motion, Sprite, corners, ring, star_polygons

PENDULUM_HINGE = 0.465  # of the height, above the centre
PENDULUM_CLEARANCE, STAMPER_CLEARANCE = 50, 500
TIMBER = palette.lighter(palette.WOOD, 0.35)


def _scowl(x, y, size):
    return place([mirrored(fill(ellipse(22, -4, 16, 17), WHITE), bead_eye(19, -1, 9),
                           stroke(line((6, -17), (40, -31)), INK, 9)),
                  stroke(path("M-16 34Q0 20 16 34"), INK, 7)], x, y, size)


def _spike(x, base, length, half_width):
    """It points down when `length` is positive."""
    tip = (x, base + length)
    shine = line((x - half_width * 0.45, base + length * 0.12), (x - half_width * 0.12, base + length * 0.7))
    blade = polygon([(x - half_width, base), tip, (x + half_width, base)], [0, 5, 0])
    return join(flat(blade, palette.lighter(RED, 0.1), 5), stroke(shine, WHITE, 5, opacity=0.55))


def _pendulum(width=280, height=1000):
    hinge, ball = -height * PENDULUM_HINGE, height / 2 - 140
    chain = (stroke(ellipse(0, y, 13, 27), palette.STEEL, 9) for y in range(round(hinge) + 30, round(ball) - 90, 44))
    drawing = (chain, bolt(0, hinge, 28),
               move(0, ball, around(10, _spike(0, 80, 58, 28)), toy(circle(0, 0, 94), RED), _scowl(0, 0, 1.3)))
    spiked = star_polygons(138, 10, 0.68, 0, ball)
    chain = corners(-16, hinge - 28, 16, ball - 90), ring(30, 8, 0, hinge)
    foot = height / 2 + PENDULUM_CLEARANCE
    return Sprite("prop-qiu-1", centred(width, height, drawing), Body((*spiked, *chain), sensor=True), foot,
                  motion=Motion("pendulum", {"speed": 50, "left": 50, "right": 50}), stand=_frame(foot - hinge))


def _frame(height):
    """Like a swing's, and pale, because the car drives past it."""
    half = height / 2
    legs = line((-270, half + 10), (0, -half), (270, half + 10))
    drawing = tube(line((-84, 330 - half), (84, 330 - half)), TIMBER, 20, 4), tube(legs, TIMBER, 28, 4)
    return Sprite("prop-swing-frame", centred(590, height + 60, drawing), foot=half, layer=Layer.MACHINES)


def _stamper():
    """It starts well above the road, and slides up and down its tower."""
    drawing = ([_spike(x, 30, 96, 36) for x in range(-108, 109, 72)],
               toy(box(0, -40, 310, 170, 34), RED), _scowl(0, -44, 1.3),
               mirrored(arrow(112, -72, 0.42, -90), arrow(112, -18, 0.42, 90)))
    teeth = tuple(((x - 36, 30), (x + 36, 30), (x, 126)) for x in range(-108, 109, 72))
    return Sprite("prop-ci-1", centred(320, 260, drawing), Body((corners(-155, -125, 155, 45), *teeth), sensor=True),
                  130 + STAMPER_CLEARANCE, motion=UP_AND_DOWN, stand=_tower())


def _tower(height=1230):
    """As pale as the pendulum's frame."""
    half = height / 2
    rungs = (line((-110, y), (110, y + 110), (-110, y + 220)) for y in range(round(-half) + 40, round(half) - 220, 220))
    drawing = ([stroke(rung, TIMBER, 10) for rung in rungs],
               mirrored(tube(line((110, -half), (110, half + 10)), TIMBER, 22, 4)),
               tube(line((-150, -half), (150, -half)), TIMBER, 40, 4))
    return Sprite("prop-tower", centred(360, height + 60, drawing), foot=half, layer=Layer.MACHINES)


def _prowler(reach=94):
    """Its body clears the road, whose touch would turn it round."""
    drawing = (flat(star(0, 0, reach, 8, 0.74, 4), palette.lighter(RED, 0.25), 5), toy(circle(0, 0, 66), RED),
               _scowl(0, 0, 1.0))
    return Sprite("prop-ci-2", centred(230, 230, drawing), Body(star_polygons(reach, 8, 0.74), sensor=True), 108,
                  motion=LEFT_AND_RIGHT)


def _spikes():
    drawing = [_spike(x, 36, -92, 36) for x in range(-144, 145, 72)], matt(box(0, 42, 390, 30, 10), RED, outline=5)
    teeth = tuple(((x - 36, 36), (x, -56), (x + 36, 36)) for x in range(-144, 145, 72))
    return Sprite("prop-spikes", centred(400, 120, drawing), Body((*teeth, corners(-195, 27, 195, 57)), sensor=True), 56,
                  behaviour={"onRoleCollied": "dead"})


HAZARDS = {"pendulum": _pendulum(), "stamper": _stamper(), "prowler": _prowler(), "spikes": _spikes()}
