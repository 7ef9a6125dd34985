"""The props that a puppet stands in for while the car runs. All are sensors: the car never bumps into them."""

from art.puppets import props
from art.road.sprites.sprite import Body, Sprite, clockwise, corners, star_polygons

ICON_SCALE = 1.5


def _prop(name, puppet, polygons, foot=None):
    """`polygons` are in the puppet's own drawings, which its still picture shows enlarged."""
    body = Body(tuple(tuple(puppet.in_still(*point) for point in polygon) for polygon in polygons), sensor=True)
    return Sprite(name, puppet.still(), body, foot, icon_scale=ICON_SCALE)


# Each reaches as far as it is drawn: help no further, so that a star is not caught from afar, and harm no less far.
PUPPETS = {
    "spring": _prop("props-2", props.spring(), (corners(-90, -102, 90, -50), corners(-41, -56, 41, -6),
                                               corners(-77, -9, 77, 17))),
    "rocket": _prop("props-3", props.rocket(),
                    (((-58, -30), (0, -43), (50, -35), (94, 0), (50, 35), (0, 43), (-58, 30), (-71, 0)),
                     ((-133, 0), (-108, -18), (-68, -21), (-58, 0), (-68, 21), (-108, 18)),
                     *(clockwise([(-44, 24 * side), (-74, 62 * side), (-26, 58 * side), (8, 30 * side)])
                       for side in (-1, 1))),
                    foot=110),
    "star": _prop("props-6", props.prize_star(), star_polygons(77), foot=150),
    "bomb": _prop("props-7", props.bomb(), (*star_polygons(78, 8, 0.72, turn=112.5),
                                            clockwise([(-15, -62), (14, -66), (52, -96), (30, -106), (8, -90)]))),
}
