"""Places that end a run where a car could get no further and would only stand. What the child sees is what ends it: a
row of red spikes on a cliff's face or along a pit's floor, or the water itself."""

import functools

from art.kit import palette
from art.kit.look import flat
from art.kit.palette import RED, WHITE
from art.kit.shapes import line, polygon, rect
from art.kit.svg import centred, picture, stroke
from art.road.sprites.sprite import LANDSCAPE, Body, Layer, Sprite, centred_corners

# How wide a spike is at its foot, along the face or the floor. The strip's body is its whole rectangle, which the
# spikes fill but for the notches between their tips.
TOOTH = 24
BASE = 6  # the strip that the spikes stand on


def _teeth(length, reach):
    """Spikes along a strip from -length/2 to length/2, their feet at `reach` across it and their tips at 0.

    Returns (across, along) triangles, so that one list serves a face (across is x) and a floor (across is y).
    """
    count = max(1, round(length / TOOTH))
    step = length / count
    return [((reach, -length / 2 + at * step), (0, -length / 2 + (at + 0.5) * step), (reach, -length / 2 + (at + 1) * step))
            for at in range(count)]


def _drawing(triangles, band):
    shine = palette.lighter(RED, 0.1)
    return [*(flat(polygon(list(points), 2), shine, 3) for points in triangles),
            *(stroke(line(points[0], points[1]), WHITE, 3, opacity=0.5) for points in triangles),
            _band(band)]


def _band(band):
    left, top, right, bottom = band
    return flat(rect(left, top, right - left, bottom - top), palette.darker(RED, 0.2), 3)


@functools.cache
def spiked_face(reach, height, rides=None):
    """Spikes that point to the left from a cliff's face, `reach` out from the strip's right edge, where the face is.

    `rides` is the motion of a lift, as a tuple of its settings, which the spikes then follow a little below the lift's
    deck: a car that waits at the foot of the lift's wall is carried up before they reach it, and one that waits there
    for a lift which is not there has lost.
    """
    half_w = reach / 2
    triangles = [tuple((across - half_w, along) for across, along in tooth)
                 for tooth in _teeth(height, reach - BASE)]
    band = (half_w - BASE, -height / 2, half_w, height / 2)
    behaviour = {"onRoleCollied": "dead"}
    name = f"prop-spiked-face-{reach}-{height}"
    if rides:
        behaviour["onLoad"] = ",".join(["move_up_down", *(f"{key}={value}" for key, value in rides)])
        name += "-" + "-".join(str(value) for _, value in rides)
    # Riding with a lift, they sink into the ground with it, out of sight; else they stand in front of the grass.
    return Sprite(name, centred(reach, height, _drawing(triangles, band)),
                  Body((centred_corners(reach, height),), sensor=True, group=LANDSCAPE),
                  layer=Layer.MACHINES if rides else Layer.THINGS, behaviour=behaviour)


@functools.cache
def spike_bed(width, reach):
    """Spikes that stand up from a pit's floor, at the strip's lower edge, `reach` high."""
    half_h = reach / 2
    triangles = [tuple((along, across - half_h) for across, along in tooth)
                 for tooth in _teeth(width, reach - BASE)]
    band = (-width / 2, half_h - BASE, width / 2, half_h)
    return Sprite(f"prop-spike-bed-{width}-{reach}", centred(width, reach, _drawing(triangles, band)),
                  Body((centred_corners(width, reach),), sensor=True, group=LANDSCAPE), behaviour={"onRoleCollied": "dead"})


@functools.cache
def deep_water(width, height):
    """Under a river's surface, which the river draws: it ends the run of a car that sinks this far into it."""
    return Sprite(f"prop-deep-water-{width}-{height}", picture(width, height),
                  Body((centred_corners(width, height),), sensor=True, group=LANDSCAPE), layer=Layer.MACHINES,
                  behaviour={"onRoleCollied": "dead"})
