"""The shadow that shows a child where a new thing belongs, as in a shape sorter."""

from art.kit.palette import INK
from art.kit.svg import centred, fade, silhouette
from art.road.sprites.machines import arrow
from art.road.sprites.sprite import Sprite

ARROW_ROOM = 260


def shadow_of(sprite):
    """It has the thing's centre, and goes when the run begins. It is dark because building dims all that is fixed.

    A hollow in the thing's shape, with a faint ghost of the thing itself in it: a bare silhouette of a boxy thing,
    such as the lift, would be a grey box that names nothing.
    """
    width, height = (length * sprite.icon_scale for length in (sprite.picture.width, sprite.picture.height))
    thing = sprite.picture.at(0, 0, sprite.icon_scale)
    drawing = (fade(0.3, silhouette(INK, thing)), fade(0.4, thing),
               fade(0.7, silhouette(INK, arrow(0, -(height + ARROW_ROOM) / 2, 1.7, 90))))
    return Sprite(f"prop-shadow-of-{sprite.name}", centred(width, height + 2 * ARROW_ROOM, drawing),
                  behaviour={"onLoad": "prop,visible=false"})
