"""Wheel components: one part in the editor, which the game takes apart into wheels and a frame."""

from art.kit.look import matt, tube
from art.kit.palette import GOLD, INK, ORANGE, SILVER, STEEL, TEAL, YELLOW, darker
from art.kit.measure import box_of, trimmed
from art.kit.shapes import box, circle, line, path
from art.kit.svg import around, centred, fill, join, mirrored, move, scale, stroke
from art.parts.registry import Part, Toolbar
from art.parts.wheels.tyres import RUBBER, bolts, disc, hub, plate, toothed
from art.puppets.rig import offset

FOLDER = "assets/images/components"
ZOOM = 2


def _caterpillar():
    belt = box(0, 0, 470, 156, 78)
    frame = join(stroke(belt, darker(RUBBER, 0.3), 34, dash=(17, 14.9), cap="butt"), fill(belt, INK),
                 tube(belt, RUBBER, 12, 3), plate(box(0, 0, 320, 34, 10), STEEL))
    sprocket = plate(toothed(10, 102, 13), YELLOW), disc(62, ORANGE), bolts(5, 41, INK, 10), hub(20)
    return frame, scale(0.68, sprocket), (-157, 0, 157)


def _skateboard():
    deck = tube(path("M-250 -112Q-226 -78 -180 -78H180Q226 -78 250 -112"), TEAL, 22)
    truck = matt(path("M96 -66H184L154 0H126Z"), SILVER)
    roller = disc(100, ORANGE), disc(62, GOLD), around(3, fill(circle(0, -80, 9), YELLOW)), hub(28)
    return (join(mirrored(truck), deck, stroke(line((-150, -82), (150, -82)), YELLOW, 6, dash=(30, 24))),
            scale(0.6, roller), (-140, 140))


# The word in the part's name; its frame, wheel and axles' x; and its wheels' rolling radius over the usual one.
COMPONENTS = (("caterpillar", _caterpillar, 1.4), ("skateboard", _skateboard, 1.04))


def parts():
    for word, draw, _ in COMPONENTS:
        frame, wheel, axles = draw()
        whole = trimmed(scale(ZOOM, frame, (move(x, 0, wheel) for x in axles)))
        yield Part(f"equips-tire-component-{word}", whole.width, whole.height, whole.body, Toolbar.WHEELS, order=1)


def bake(out):
    for word, draw, wheel_scale in COMPONENTS:
        frame, wheel, axles = draw()
        frame, wheel = scale(ZOOM, frame), scale(ZOOM, wheel)
        diameter = 2 * max(map(abs, box_of(wheel)))  # the game turns a wheel about its picture's centre
        pieces = {"frame": (trimmed(frame), box_of(frame).centre)} | {
            f"wheel{number}": (centred(diameter, diameter, wheel), (ZOOM * x, 0)) for number, x in enumerate(axles, 1)}
        for name, (picture, _) in pieces.items():
            out.picture(f"{FOLDER}/{word}/images/{name}.png", picture)
        out.json(f"{FOLDER}/{word}/export/psd.json", {
            "skeleton": {"config": f"{word};wheel_scale={wheel_scale}"},
            "slots": [{"name": name, "attachment": name} for name in pieces],
            "skins": {"default": {name: {name: offset((0, 0), centre)} for name, (_, centre) in pieces.items()}}})
