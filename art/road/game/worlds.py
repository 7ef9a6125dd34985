"""A world gives a piece of road its colours, its roadside, its weather and its music."""

from dataclasses import dataclass, replace

from art.interface import scenery as town
from art.kit import palette
from art.kit.look import bead_eye, face, flat, merged, smile, toy
from art.kit.palette import WHITE
from art.kit.shapes import box, circle, line, path, polygon, rect
from art.kit.svg import fill, move, place, stroke
from art.road.sprites import scenery
from art.road.sprites.scenery import scenery_sprite
from art.road.sprites.sprite import Layer

# What every world starts from, whichever the car has come out of.
CALM = ("weather,name=rain,play=false", "weather,name=snow,play=false")


@dataclass(frozen=True)
class World:
    land: str  # names its pictures of the ground
    roadside: tuple
    grass: str = palette.HILL_NEAR
    hills: tuple = palette.HILL_FAR, palette.HILL_MIDDLE
    music: str = "normal"
    weather: str = ""
    dusty: bool = False
    dark: bool = False

    @property
    def mood(self):
        """The actions that take the car into this world."""
        weather = [f"weather,name={self.weather},play=true"] if self.weather else []
        return ";".join([*CALM, *weather, f"desert_dust,enable={int(self.dusty)}",
                         f"dark,hide={str(not self.dark).lower()}", f"cloud,hide={str(self.dark).lower()}",
                         f"audio_bg,name=car_bg_{self.music}"])

    def painted(self, sprite):
        """The road and the hills in this world's colours. Any other sprite stays as it is."""
        if sprite is scenery.HILLS:
            colours = dict(zip((palette.HILL_FAR, palette.HILL_MIDDLE), self.hills))
        elif sprite.is_block and sprite.layer is Layer.GROUND:
            # This game draws the road over the car, and the verge would hide the wheels.
            colours = {palette.LEAF: "none", palette.HILL_NEAR: self.grass,
                       palette.darker(palette.HILL_NEAR, 0.22): palette.darker(self.grass, 0.22)}
        else:
            return sprite
        drawing = sprite.picture.body
        for old, new in colours.items():
            drawing = drawing.replace(old, new)
        return replace(sprite, name=f"{sprite.name}-{self.land}", picture=replace(sprite.picture, body=drawing))


def _snowman():
    arms = stroke(line((-110, -170), (0, -120), (110, -170)), palette.BROWN, 8)
    hat = flat(rect(-30, -310, 60, 60, 8), palette.CHARCOAL, 3), flat(box(0, -254, 96, 14, 7), palette.CHARCOAL, 3)
    return (arms, merged([circle(0, -76, 84), circle(0, -200, 56)], palette.SNOW, 4, shade=14), hat,
            flat(box(0, -150, 104, 22, 11), palette.RED, 3), bead_eye(-20, -214, 7), bead_eye(20, -214, 7),
            flat(polygon([(-4, -206), (44, -194), (-4, -186)], 3), palette.TANGERINE, 2), smile(0, -180, 36),
            (fill(circle(0, y, 8), palette.CHARCOAL) for y in (-106, -72, -38)))


def _cactus():
    limbs = [rect(-32, -280, 64, 284, (32, 32, 0, 0)), rect(-108, -210, 44, 110, 22), rect(-108, -140, 100, 44, 22),
             rect(64, -240, 44, 100, 22), rect(8, -180, 100, 44, 22)]
    return merged(limbs, palette.LEAF, 4), face(0, -206, 46), flat(circle(14, -280, 14), palette.PINK, 3)


def _pyramid():
    stone = palette.darker(palette.SAND, 0.06)
    courses = (stroke(line((-200, y), (200, y)), palette.shade_of(stone), 4) for y in range(-40, -220, -40))
    return toy(polygon([(-190, 0), (0, -220), (190, 0)], 10), stone, courses, gloss=False, outline=4)


def _toadstool(colour):
    spots = (fill(circle(x, y, 13), WHITE) for x, y in ((-50, -116), (0, -152), (48, -120)))
    return (flat(rect(-26, -100, 52, 104, 16), palette.CREAM, 4),
            toy(path("M-96 -86C-96 -212 96 -212 96 -86Z"), colour, spots, gloss=False, outline=4))


def _crystals():
    def crystal(colour):
        return toy(polygon([(-26, 10), (-34, -130), (0, -184), (34, -130), (26, 10)], 6), colour, outline=4)

    return (place(crystal(palette.PINK), -30, 0, 0.7, -26), place(crystal(palette.GLASS), 34, 0, 0.6, 28),
            crystal(palette.lighter(palette.VIOLET)))


FROST = palette.mix(palette.TEAL, WHITE, 0.6)
DUSK = palette.mix(palette.VIOLET, palette.GREY, 0.5)

MEADOW = World("meadow", scenery.ROADSIDE)
WORLDS = {
    "meadow": MEADOW,
    "rain": replace(MEADOW, weather="rain"),
    "snow": World("snow",
                  (scenery_sprite("snowman", 1.4, _snowman()), scenery_sprite("frosty-fir", 1.9, town.fir(FROST)),
                   scenery_sprite("drift", 1.8, town.bush(palette.SNOW)),
                   scenery_sprite("lodge", 1.7, town.house(palette.RED, palette.GLASS))),
                  palette.SNOW, (palette.SKY_LOW, WHITE), music="snow", weather="snow"),
    "desert": World("desert",
                    (scenery_sprite("cactus", 1.5, _cactus()), scenery_sprite("little-cactus", 0.9, _cactus()),
                     scenery_sprite("pyramid", 1.8, _pyramid())),
                    palette.SAND, (palette.CREAM, palette.lighter(palette.SAND, 0.2)), dusty=True),
    "cave": World("cave",
                  (scenery_sprite("toadstool", 1.9, _toadstool(palette.VIOLET)),
                   scenery_sprite("toadstools", 1.1, _toadstool(palette.TEAL), move(190, 0, _toadstool(palette.PINK))),
                   scenery_sprite("crystals", 1.8, _crystals())),
                  DUSK, (palette.lighter(DUSK, 0.45), palette.lighter(DUSK, 0.2)), music="cave", dark=True),
    "party": replace(MEADOW, music="end"),
}
