"""The props that a puppet stands in for while the car runs. All are sensors: the car never bumps into them."""

from art.puppets import props
from art.road.sprites.sprite import Body, Sprite

ICON_SCALE = 1.5


def _prop(name, puppet, reach, foot=None):
    return Sprite(name, puppet.still(), Body(radius=reach, sensor=True), foot, icon_scale=ICON_SCALE)


# Help reaches further than its picture, and harm less far.
PUPPETS = {
    "spring": _prop("props-2", props.spring(), 125),
    "rocket": _prop("props-3", props.rocket(), 140, foot=110),
    "star": _prop("props-6", props.prize_star(), 150, foot=150),
    "bomb": _prop("props-7", props.bomb(), 60),
}
