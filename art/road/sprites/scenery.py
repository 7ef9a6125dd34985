"""What stands beside the road and lies under it. None of it has a body."""

from art.interface import scenery as town
from art.kit import palette
from art.kit.look import bead_eye, flat, matt, merged, tube
from art.kit.measure import box_of
from art.kit.shapes import box, circle, curve, ellipse, line, path, polar, polygon, rect
from art.kit.svg import fill, join, move, place, scale, stroke
from art.road.sprites.ground import MEADOW
from art.road.sprites.sprite import Layer, Sprite

STONE = palette.mix(palette.SOIL, palette.CREAM, 0.3)


def scenery_sprite(name, size, *drawing, layer=Layer.SCENERY):
    """`drawing` stands on the origin."""
    drawing = scale(size, drawing)
    frame = box_of(drawing)
    return Sprite(f"prop-{name}", frame.cut(drawing), foot=-frame.centre[1], layer=layer)


def _buried(name, *drawing):
    return scenery_sprite(name, 1, drawing, layer=Layer.GROUND)


def hills(name="hills", far=palette.HILL_FAR, middle=palette.HILL_MIDDLE, shape="round"):
    """Shown at several times this size: "round" hills, snowy "peaks", flat-topped "mesas" or a "skyline" of towers."""
    def hill(x, half, height, colour):
        if shape == "peaks":
            cap = (x - half * 0.3, -height * 0.7), (x, -height), (x + half * 0.3, -height * 0.7)
            return join(fill(polygon([(x - half, 0), (x, -height), (x + half, 0)], [0, 40, 0]), colour),
                        fill(polygon([*cap, (x + half * 0.12, -height * 0.62), (x, -height * 0.72),
                                      (x - half * 0.14, -height * 0.6)], [6, 40, 6, 6, 6, 6]), palette.SNOW))
        if shape == "mesas":
            return fill(polygon([(x - half, 0), (x - half * 0.55, -height), (x + half * 0.6, -height), (x + half, 0)],
                                [0, 24, 24, 0]), colour)
        if shape == "skyline":
            towers = ((-0.9, 0.55, 0.5), (-0.45, 0.4, 1), (0, 0.5, 0.7), (0.45, 0.35, 0.9))
            return fill(sum((rect(x + half * at, -height * tall, half * wide, height * tall, 14)
                             for at, wide, tall in towers[1:]), rect(x + half * towers[0][0], -height * 0.5,
                                                                     half * 0.55, height * 0.5, 14)), colour)
        shape_ = path(f"M{x - half} 0C{x - half / 2} 0 {x - half / 2} {-height} {x} {-height}"
                      f"C{x + half / 2} {-height} {x + half / 2} 0 {x + half} 0Z")
        return fill(shape_, colour)

    return scenery_sprite(name, 1, hill(130, 470, 300, far), hill(-200, 400, 210, middle))


def stones(land):
    """Lie in the earth, in its own tones."""
    stone = palette.mix(land.soil, palette.CREAM, 0.3)
    return (
        _buried(land.named("stone"), matt(curve([(-70, 10), (-36, -40), (40, -36), (72, 16), (10, 42)], closed=True),
                                          stone, outline=0)),
        _buried(land.named("pebbles"), (fill(ellipse(x, y, size, size * 0.7), palette.shade_of(land.soil))
                                        for x, y, size in ((-60, 10, 34), (20, -30, 22), (56, 28, 26)))),
    )


def _shell():
    coil = curve(polar(4 + turn / 17, turn) for turn in range(0, 811, 30))
    return flat(circle(0, 4, 58), palette.SAND, 4), stroke(coil, palette.SOIL, 6)


def _worm():
    wriggle = curve([(-70, 10), (-36, -14), (0, 12), (36, -10), (64, -22)])
    return tube(wriggle, palette.BLUSH, 24, 4), bead_eye(64, -25, 5)


HILLS = hills()
ROADSIDE = (
    scenery_sprite("tree", 1.8, town.tree()),
    scenery_sprite("apple-tree", 1.6, town.tree(palette.HILL_NEAR, palette.ORANGE)),
    scenery_sprite("fir", 1.8, town.fir()),
    scenery_sprite("bush", 1.6, town.bush()),
    scenery_sprite("flowers", 1.1, (move(x, 0, town.flower(colour))
                                    for x, colour in ((-80, palette.PINK), (0, palette.WHITE), (80, palette.VIOLET)))),
    scenery_sprite("fence", 1.4, move(-115, 0, town.fence(6))),
    scenery_sprite("cottage", 1.7, town.house(palette.YELLOW, palette.TANGERINE)),
    scenery_sprite("town-house", 1.7, town.house(palette.PINK, palette.BLUE, 2, flat_roof=True)),
    scenery_sprite("windmill", 1.8, town.windmill()),
)
FINDS = (
    _buried("bone", place(merged([box(0, 0, 120, 26), *(circle(x, y, 19) for x in (-62, 62) for y in (-15, 15))],
                                 palette.CREAM, 3), 0, 0, angle=-20)),
    _buried("shell", _shell()),
    _buried("worm", _worm()),
    _buried("gem", flat(polygon([(-30, -34), (30, -34), (52, -6), (0, 46), (-52, -6)], 5), palette.GLASS, 4),
            stroke(line((-48, -6), (48, -6)) + line((-16, -32), (-20, -6), (0, 42), (20, -6), (16, -32)),
                   palette.WHITE, 4)),
)
STONES = stones(MEADOW)
