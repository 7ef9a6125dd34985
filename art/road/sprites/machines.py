"""What carries the car. The game hinges each at a fixed share of its picture's size."""

from art.kit import palette
from art.kit.look import face, flat, matt, toy
from art.kit.palette import WHITE
from art.kit.shapes import circle, line, polygon, rect
from art.kit.svg import centred, fill, mirrored, move, place, stroke
from art.road.sprites.sprite import LANDSCAPE, Body, Layer, Motion, Sprite, corners, shifted

UP_AND_DOWN = Motion("move_up_down", {"speed": 15, "up": 500, "down": 500})
LEFT_AND_RIGHT = Motion("move_left_right", {"speed": 15, "left": 500, "right": 500})
STICK_HINGE = 0.482156  # of the width, left of the centre
SEESAW_HEIGHT = 170
LIFT_SKIRT, LIFT_REACH = 300, 250


def arrow(x, y, size, angle):
    """It points right at angle 0."""
    return place(fill(polygon([(-50, -20), (0, -20), (0, -50), (56, 0), (0, 50), (0, 20), (-50, 20)], 8), WHITE),
                 x, y, size, angle)


def bolt(x, y, radius):
    return flat(circle(x, y, radius), palette.SILVER, 4) + fill(circle(x, y, radius * 0.35), palette.STEEL)


def _lift(width=700, height=450):
    """A pillar that sinks into the road.

    It goes on below the road, so that the car is never caught under it, and its deck reaches on to the right over the
    cliff that it stands against, so that the car is not tipped into a crack between the two. A level's source places
    the pillar.
    """
    left, top, bottom, right = -width / 2, -height / 2, height / 2 + LIFT_SKIRT, width / 2 + LIFT_REACH
    deck = matt(rect(left, top, right - left, 70, 14), palette.GREEN, inside=True)
    pillar = matt(rect(left, top, width, bottom - top, 14), palette.GOLD, face(0, 20, 240),
                  mirrored(arrow(245, -55, 1.2, -90), arrow(245, 95, 1.2, 90)), shade=30, inside=True)
    across, down = (left + right) / 2, (top + bottom) / 2
    body = Body(shifted((corners(left, top, -left, bottom), corners(left, top, right, top + 70)), -across, -down),
                density=3, group=LANDSCAPE)
    return Sprite("props-4", centred(right - left, bottom - top, move(-across, -down, pillar, deck)), body,
                  height / 2 - down, Layer.MACHINES, UP_AND_DOWN, middle=-across)


def _slider(width=1500, height=230):
    """A ferry whose sloping ends slide into the banks. Its foot is part way up them."""
    half, top = width / 2, -height / 2
    outline = ((-half, top + 130), (420 - half, top), (half - 420, top), (half, top + 130), (half - 130, -top),
               (130 - half, -top))
    drawing = matt(polygon(outline, 14), palette.GOLD, stroke(line(*outline[:4]), palette.GREEN, 80),
                   face(0, 10, 170), mirrored(arrow(260, 14, 1.1, 0)), inside=True)
    return Sprite("props-5", centred(width, height, drawing), Body((outline,), density=4, friction=1, group=LANDSCAPE),
                  top + 60, Layer.MACHINES, LEFT_AND_RIGHT)


def _plank(width, height, colour, *decoration, square_left=False):
    """Its ends are cut away underneath, so that it lies on the ground without a step."""
    half, top = width / 2, -height / 2
    outline = (-half, top), (half, top), (half - 4 * height, -top), ((-half if square_left else 4 * height - half), -top)
    return outline, matt(polygon(outline, 4), colour, decoration, shade=10, inside=True, outline=5)


def _seesaw(width=1500, height=48):
    stripes = (fill(rect(x, -height, 125, 2 * height), palette.YELLOW) for x in range(-688, 700, 250))
    outline, plank = _plank(width, height, palette.GREEN, stripes)
    trestle = toy(polygon([(0, -130), (130, 100), (-130, 100)], 26), palette.BLUE), face(0, 30, 90)
    stand = Sprite("prop-trestle", centred(270, 240, move(0, 10, trestle)), foot=100, layer=Layer.MACHINES)
    return Sprite("prop-w1", centred(width, height, plank, bolt(0, 0, 18)), Body((outline,), density=2, damping=0.5),
                  SEESAW_HEIGHT, motion=Motion("seesaw", {"balance": -1}), stand=stand)


def _stick(width=1200, height=48):
    """Swings down about its bolt. Hinged on a ledge, it becomes a ramp. Its foot is its top.

    It helps the car across, so it is yellow like the lift and the ferry, in boards: brown wood would be lost
    against the earth and, as a thin line in the toolbar, against the tray. The seesaw is the green one.
    """
    joint = palette.darker(palette.GOLD, 0.22)
    joints = (stroke(line((x, -height), (x, height)), joint, 7) for x in range(-300, 500, 200))
    shine = stroke(line((-420, -10), (520, -10)), palette.WHITE, 6, opacity=0.5)
    # Square at the hinge, whose bolt would stick out of a cut end.
    outline, plank = _plank(width, height, palette.GOLD, joints, shine, square_left=True)
    hinge = -width * STICK_HINGE
    return Sprite("prop-wooden-5", centred(width, height, plank, bolt(hinge, 0, 18)), Body((outline,), damping=0.5),
                  -height / 2)


MACHINES = {"lift": _lift(), "slider": _slider(), "seesaw": _seesaw(), "stick": _stick()}
