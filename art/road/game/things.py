"""What a piece's source can name. Nothing here is deadly, and each thing carries all of its own behaviour."""

from dataclasses import replace

from art.interface.driving import back_water
from art.kit import palette
from art.kit.look import face, flat, matt, toy
from art.kit.palette import WHITE
from art.kit.shapes import box, circle, curve, ellipse, line, polygon, rect
from art.kit.svg import centred, fill, stroke
from art.road.sprites import catalogue
from art.road.sprites.marks import END, HEDGE, START
from art.road.sprites.sprite import LANDSCAPE, SKY_HIGH, Body, Layer, Sprite, corners

WATER_SURFACE = -160  # below the middle of its picture
BLANK = centred(8, 8, fill(circle(0, 0, 4), WHITE))  # of a sprite that is never shown

START_MARK = Sprite("prop-start-mark", BLANK, foot=60, behaviour={"onLoad": "audio_bg,name=car_bg_normal"})
END_MARK = Sprite("prop-end-mark", BLANK, foot=0)
GATE = Sprite("prop-gate", BLANK, Body((corners(-20, -SKY_HIGH, 20, 0),), sensor=True, group=LANDSCAPE), foot=0)
START_SIGN = replace(START, layer=Layer.SCENERY)
END_FLAG = replace(END, layer=Layer.SCENERY)


def acting(sprite, **behaviour):
    return replace(sprite, behaviour=behaviour)


def _balloon(name, colour):
    drawing = (stroke(curve([(0, 60), (-12, 100), (10, 140), (0, 180)]), WHITE, 5),
               flat(polygon([(0, 40), (16, 70), (-16, 70)], 4), colour, 3), toy(ellipse(0, -56, 86, 104), colour),
               face(0, -46, 90))
    return Sprite(f"prop-balloon-{name}", centred(190, 370, drawing), Body(radius=140, sensor=True), foot=190,
                  behaviour={"onRoleCollied": "audio,name=car_collide10;destroy"})


def _patch(name, drawing, delta, lasting, sound):
    """Lies on the road, and changes the car's power for a while."""
    actions = f"speed,delta={delta};speed,delta=0,delay={lasting};audio,name={sound}"
    return Sprite(f"prop-{name}", centred(620, 90, drawing), Body((corners(-300, -60, 300, 0),), sensor=True), foot=-14,
                  behaviour={"onRepeatableCollided": actions})


def _booster():
    chevrons = (stroke(line((x - 14, -16), (x + 14, 4), (x - 14, 24)), WHITE, 11) for x in range(-240, 241, 80))
    return _patch("booster", matt(box(0, 4, 600, 64, 24), palette.GREEN, chevrons), 400, 1500, "car_spin5")


def _mud():
    outline = [(-296, 0), (-200, -30), (-60, -22), (90, -34), (230, -24), (296, 4), (160, 36), (-140, 34)]
    bubbles = (fill(ellipse(x, y, 22, 8), palette.SOIL) for x, y in ((-170, -4), (20, 8), (170, -6)))
    return _patch("mud", matt(curve(outline, closed=True), palette.BROWN, bubbles, outline=4), -560, 1200,
                  "car_rub1")


def _fountain():
    """The water spouts from the middle of its upper edge."""
    drawing = (matt(rect(-22, -104, 44, 130, 12), palette.SILVER, outline=4),
               matt(rect(-80, -70, 160, 36, (6, 6, 30, 30)), palette.SILVER, outline=4),
               flat(box(0, 24, 300, 40, 18), palette.WATER, 3),
               matt(rect(-170, 24, 340, 80, (12, 12, 30, 30)), palette.SILVER, outline=4))
    return Sprite("prop-fountain", centred(360, 220, drawing), foot=96, layer=Layer.SCENERY,
                  behaviour={"onLoad": "fountain,play=true"})


def _toy(name, sound):
    """It blinks and goes after a knock: a heap pushed along would stop a small car."""
    return acting(catalogue.THINGS[name], onRoleCollied=f"audio,name={sound};disappear;destroy,delay=1500")


BALLOONS = {f"{name}-balloon": _balloon(name, colour)
            for name, colour in {"pink": palette.PINK, "yellow": palette.YELLOW, "blue": palette.BLUE}.items()}

THINGS = {
    **BALLOONS,
    **{name: catalogue.THINGS[name] for name in ("ramp", "hump", "bridge")},
    **{name: _toy(name, "car_collide_wood1") for name in ("crate", "beam", "post", "roof")},
    "cone": _toy("cone", "car_collide1"),
    "ball": acting(catalogue.THINGS["ball"], onRepeatableCollided="audio,name=car_collide5"),
    "seesaw": acting(catalogue.THINGS["seesaw"], onLoad="seesaw,balance=-1", onRoleCollied="audio,name=car_gemel"),
    "spring": acting(catalogue.THINGS["spring"], onLoad="spine,name=spring,play=normal",
                     onRepeatableCollided="bounce,force=-400;audio,name=car_spin;"
                                          "spine,name=spring,play=trigger,after=normal"),
    "booster": _booster(),
    "mud": _mud(),
    "fountain": _fountain(),
    "water": Sprite("prop-water", back_water(), foot=WATER_SURFACE, behaviour={"onLoad": "water,amount=2"}),
    "splash": acting(GATE, onRepeatableCollided="audio,name=car_into_water1"),
    "hold-camera": acting(GATE, onRepeatableCollided="camera,locky=true"),
    "free-camera": acting(GATE, onRepeatableCollided="camera"),
    "hedge": HEDGE,
    "signpost": START_SIGN,
    "flag": END_FLAG,
    "start": START_MARK,
    "end": END_MARK,
}
