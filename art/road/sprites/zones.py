"""Unseen places that end a run where a car could get no further and would only stand."""

import functools

from art.kit.svg import picture
from art.road.sprites.sprite import LANDSCAPE, Body, Layer, Sprite, centred_corners


@functools.cache
def dead_zone(width, height):
    """It fails the run on the car's first touch, as a river does."""
    return Sprite(f"prop-dead-zone-{width}-{height}", picture(width, height),
                  Body((centred_corners(width, height),), sensor=True, group=LANDSCAPE),
                  layer=Layer.MACHINES, behaviour={"onRoleCollied": "dead"})
