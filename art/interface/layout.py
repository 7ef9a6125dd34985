"""Writes a layout document and its layers' pictures."""

CANVAS_WIDTH, CANVAS_HEIGHT = 2048, 2732
CENTRE_X = CANVAS_WIDTH // 2

# A tile is drawn a little wider than its period, so that no hairline opens between two.
TILE_PERIOD = CANVAS_WIDTH
TILE_WIDTH = TILE_PERIOD + 4


class Layout:
    """Makes the entries of one document. Settings such as anchor="B" go into an entry's name."""

    def __init__(self, out, name):
        self._out = out
        self._name = name
        self._sizes = {}

    def picture(self, kind, picture, **options):
        """Adds a picture that layers can show, and gives back its name."""
        self._out.picture(f"assets/psd/{self._name}/images/{kind}.png", picture, **options)
        self._sizes[kind] = picture.width, picture.height
        return kind

    def layer(self, kind, x, y, key=None, size=1, **settings):
        width, height = self._sizes[kind]
        return _entry(key or kind, settings, type=kind, x=x, y=y, width=width * size, height=height * size)

    def tiles(self, kind, top, **settings):
        """A row of one picture, long enough for the widest screen."""
        y = top + self._sizes[kind][1] / 2
        return group(kind, *(self.layer(kind, CENTRE_X + at * TILE_PERIOD, y, f"{kind}{at + 3}", **settings)
                             for at in range(-2, 3)))

    def write(self, *entries):
        """The document holds one group, of its own name. `entries` run from back to front."""
        self._out.json(f"assets/psd/{self._name}/layout.json", {
            "contentWidth": CANVAS_WIDTH, "contentHeight": CANVAS_HEIGHT,
            "layout": _ranked([group(self._name, *entries)])})


def group(key, *entries):
    return _entry(key, {}, isGroup=True, children=_ranked(entries))


def band(key, colour, top, height):
    """A plain rectangle as wide as a row of tiles."""
    return _entry(key, {"rect": colour.removeprefix("#") + "ff"}, type=key, x=CENTRE_X, y=top + height / 2,
                  width=5 * TILE_PERIOD, height=height)


def _entry(key, settings, **fields):
    name = ";".join([key, *(f"{word}={value}" for word, value in settings.items())])
    return {"name": name, "key": key, "isGroup": False, **fields}


def _ranked(entries):
    """The highest order lies at the back."""
    return [entry | {"order": len(entries) - at} for at, entry in enumerate(entries)]
