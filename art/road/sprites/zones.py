"""Unseen places that end a run where a car could get no further and would only stand."""

import functools

from art.kit.svg import picture
from art.road.sprites.sprite import LANDSCAPE, Body, Layer, Sprite, centred_corners


@functools.cache
def dead_zone(width, height, rides=None):
    """It fails the run on the car's first touch, as a river does.

    `rides` is the motion of a lift, as a tuple of its settings, which the zone then follows a little below the lift's
    deck: a car that waits at the foot of the lift's wall is carried up before the zone reaches it, and one that waits
    there for a lift which is not there has lost.
    """
    behaviour = {"onRoleCollied": "dead"}
    name = f"prop-dead-zone-{width}-{height}"
    if rides:
        behaviour["onLoad"] = ",".join(["move_up_down", *(f"{key}={value}" for key, value in rides)])
        name += "-" + "-".join(str(value) for _, value in rides)
    return Sprite(name, picture(width, height), Body((centred_corners(width, height),), sensor=True, group=LANDSCAPE),
                  layer=Layer.MACHINES, behaviour=behaviour)
