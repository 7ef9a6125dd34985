"""Writes the driver script that wins a level: it puts each thing where the level's source says, by touch."""

from pathlib import Path

from art.road.sprites.catalogue import THINGS

SCRIPTS = Path(__file__).parents[2] / "tests/play/levels"

# The screen, in content units. Building begins with the start mark in its middle.
WIDTH, MIDDLE_Y = 2048, 1366
# Above the middle of the toolbar: the first stretch of a pull from any icon of a scrolling row then runs upward
# steeply enough for the row to let go of it, and a wide thing does not stick out on the left.
PULL_VIA = (WIDTH // 2, 1900)
ZOOMED_IN, ZOOMED_OUT = 0.6, 0.3
EDGE = 60  # a thing held against the side of the screen scrolls the level
SWIPE_X, SWIPE_Y, LONGEST_SWIPE = 1900, 2100, 1700  # on the earth, where there is nothing to pick up

GO, ZOOM_OUT, FLIP, FINISH_PANEL = "ui-icon-8", "ui-icon-5", "ui-icon-13", "success-10"


class View:
    """What the screen shows of a level while the child builds."""

    def __init__(self, level):
        self.x, self.y, self.zoom = level.start.x, level.start.y, ZOOMED_IN

    def on_screen(self, item):
        return round(WIDTH / 2 + (item.x - self.x) * self.zoom), round(MIDDLE_Y + (item.y - self.y) * self.zoom)

    def shows(self, item):
        return self.on_screen(item)[0] + item.size[0] * item.sprite.icon_scale * self.zoom / 2 <= WIDTH - EDGE


def write_script(level):
    file = SCRIPTS / f"{level.name}.play"
    file.write_text(script_of(level), encoding="utf-8")
    return file


def script_of(level):
    movables = sorted((item for item in level.items if item.movable), key=lambda item: item.x)
    return "\n".join([
        f"# Level {level.name}: {level.title}. Written by `python3 -m art levels --scripts`.",
        f"open build level={level.name}.xml dataPath=data/car",
        *(_building(View(level), movables) if movables else [f"until image {ZOOM_OUT}  # the run has begun"]),
        f"wait {level.wait}",
        "down 1 1900,2000  # hold right",
        f"until image {FINISH_PANEL}  # three stars",
        "up 1\n"])


def _building(view, movables):
    yield f"until image {GO}  # the intro is over"
    for item in movables:
        yield f"\n# The {next(word for word, sprite in THINGS.items() if sprite is item.sprite)}."
        yield from _looking_for(view, item)
        yield "wait 400"  # for the toolbar's icons to come to rest
        x, y = view.on_screen(item)
        yield f"drag @{item.sprite.name}.png {PULL_VIA[0]},{PULL_VIA[1]} {x},{y} 300"
        if item.backwards:
            yield f"wait 400\ntap @{FLIP}  # turn it round"
    yield f"\ntap @{GO}  # go"


def _looking_for(view, item):
    if not view.shows(item) and view.zoom == ZOOMED_IN:
        view.zoom = ZOOMED_OUT
        yield f"tap @{ZOOM_OUT}  # zoom out"
    while not view.shows(item):
        swipe = min(view.on_screen(item)[0] - WIDTH // 2, LONGEST_SWIPE)
        view.x += swipe / view.zoom
        yield f"drag {SWIPE_X},{SWIPE_Y} {SWIPE_X - swipe},{SWIPE_Y} 300  # look further on"
