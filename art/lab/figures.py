"""The dog that the camera follows, and the firefighter who aims."""

from art.kit.look import merged, tube
from art.kit.palette import BROWN, CHARCOAL, GOLD, RED, SAND, WATER, WOOD
from art.kit.shapes import box, circle, ellipse, line, path, polygon
from art.kit.svg import fill, join, mirrored
from art.parts.stickers.drivers import animals, people
from art.parts.stickers.drivers.driver import EDGE, TORSO, blob, spot, wide_eye
from art.puppets.motion import Animation, shift, show, stretch, turn
from art.puppets.rig import Piece, Puppet


def head_of(driver):
    x, y, radius = driver.eyes
    return join(driver.ear and mirrored(driver.ear), driver.head, (wide_eye(side * x, y, radius) for side in (-1, 1)))


def dog():
    """It faces left, and is shown at a fifth of its size."""
    hips = {"far-front": (44, WOOD), "far-back": (132, WOOD), "front": (24, SAND), "back": (112, SAND)}
    legs = [Piece(name, tube(line((x, 90), (x, 142), (x - 8, 144)), colour, 22, EDGE), (x, 90), "body")
            for name, (x, colour) in hips.items()]
    pieces = (*legs, Piece("tail", tube(path("M146 62Q182 52 180 14"), BROWN, 14, EDGE), (146, 62), "body"),
              Piece("body", blob(box(76, 74, 164, 80, 40), SAND, fill(ellipse(104, 50, 32, 26), WOOD)), (76, 74)),
              Piece("head", head_of(animals.dog()), (10, 48), "body"))
    strides = (turn(name, [24 * way, -24 * way, 24 * way]) for name, way in zip(hips, (1, -1, -1, 1)))
    walk = Animation("walk", 0.5, *strides, turn("tail", [-15, 15, -15]), turn("head", [3, -3, 3]),
                     shift("body", [(0, 0), (0, -4)] * 2 + [(0, 0)]))
    return Puppet("dog/course_dog", pieces, (walk,), zoom=5)


def firefighter():
    """At rest the arm points straight to the right."""
    driver, shoulder, arm = people.firefighter(), (20, 70), "rear_upper_arm"
    legs = mirrored(tube(line((20, 116), (20, 160)), CHARCOAL, 26, EDGE), spot(box(26, 172, 46, 22, 10), RED))
    nozzle = join(tube(line(shoulder, (78, 70)), CHARCOAL, 19, EDGE),
                  spot(polygon([(76, 56), (136, 63), (136, 77), (76, 84)], 4), GOLD),
                  spot(circle(84, 70, 13), driver.hands))
    jet = merged([circle(152, 70, 9), circle(170, 70, 14), circle(196, 70, 19)], WATER, 3)
    pieces = (Piece("legs", legs),
              Piece("body", join(tube(path("M-34 70Q-62 84 -56 112"), CHARCOAL, 19, EDGE),
                                 spot(circle(-56, 116, 13), driver.hands),
                                 blob(TORSO, driver.shirt, driver.chest)), (0, 120)),
              Piece("head", head_of(driver), (0, 48), "body"),
              Piece("jet", jet, (136, 70), arm, hidden=True),
              Piece(arm, nozzle, shoulder, "body", settings="arm"))
    idle = Animation("idle", 2, turn("head", [0, 4, 0, -4, 0]), turn(arm, [0, 2, 0]),
                     stretch("body", [1, (1.02, 0.98), 1]))
    shoot = Animation("shoot", 0.5, turn(arm, [0, -6, 0]), show("jet", {0: "jet", 0.9: None}),
                      stretch("jet", [0.4, 1.5]), shift("jet", [(0, 0), (60, 0)], "out"))
    return Puppet("firefighter", pieces, (idle, shoot), zoom=4)


def bake(out):
    dog().bake_into(out)
    firefighter().bake_into(out, "app/ui/test/test_spine")
