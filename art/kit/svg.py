"""SVG fragments as plain strings. Y runs down and angles are degrees clockwise, as in the game.

Wherever a function takes `*parts`, a part is a fragment, None, or any iterable of parts.
"""

import hashlib
from dataclasses import dataclass
from xml.sax.saxutils import escape

FONT = "Quicksand"


def number(value):
    return f"{round(value, 3) + 0:g}"


def join(*parts):
    return "".join(part if isinstance(part, str) else join(*part) for part in parts if part)


def element(tag, *parts, **attributes):
    """Underscores in attribute names become hyphens; attributes that are None are left out."""
    written = "".join(
        f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
        for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{join(*parts)}</{tag}>"


def _define(tag, *parts, **attributes):
    """A definition and its reference. It is named by its content, so fragments combine without clashes."""
    body = join(*parts)
    name = "d" + hashlib.sha1(element(tag, body, **attributes).encode()).hexdigest()[:10]
    return element(tag, body, id=name, **attributes), f"url(#{name})"


@dataclass(frozen=True)
class Picture:
    """A drawing with a size in pixels; the origin is its top left corner."""

    width: int
    height: int
    body: str

    def document(self):
        return element("svg", self.body, xmlns="http://www.w3.org/2000/svg", width=self.width, height=self.height,
                       viewBox=f"0 0 {self.width} {self.height}")

    def at(self, x, y, scale=1, angle=0):
        """The picture as a fragment, centred on (x, y)."""
        return place(move(-self.width / 2, -self.height / 2, self.body), x, y, scale, angle)

    def fitted(self, width, height, margin=0):
        """The picture scaled evenly into the middle of another size."""
        scale = min((width - 2 * margin) / self.width, (height - 2 * margin) / self.height)
        return picture(width, height, self.at(width / 2, height / 2, scale))


def picture(width, height, *parts):
    return Picture(round(width), round(height), join(*parts))


def centred(width, height, *parts):
    """A picture of parts that were drawn around the origin."""
    return picture(width, height, move(width / 2, height / 2, *parts))


# Painting shapes.

def fill(shape, colour, opacity=None):
    return element("path", d=shape.d, fill=colour, fill_rule=shape.rule, fill_opacity=opacity)


def stroke(shape, colour, width, opacity=None, dash=None, cap="round"):
    """`dash` is the lengths of a dash and a gap."""
    return element("path", d=shape.d, fill="none", stroke=colour, stroke_width=width, stroke_opacity=opacity,
                   stroke_linecap=cap, stroke_linejoin="round",
                   stroke_dasharray=dash and " ".join(map(number, dash)))


def _stops(colours):
    for index, colour in enumerate(colours):
        colour, opacity = (colour, None) if isinstance(colour, str) else colour
        yield element("stop", offset=index / (len(colours) - 1), stop_color=colour, stop_opacity=opacity)


def gradient(shape, *colours, across=False):
    """Evenly spaced colours from top to bottom, or left to right. A colour may be (colour, opacity)."""
    definition, paint = _define("linearGradient", _stops(colours), x2=int(across), y2=int(not across))
    return definition + fill(shape, paint)


def glow(shape, *colours):
    """Like `gradient`, from the centre outwards."""
    definition, paint = _define("radialGradient", _stops(colours))
    return definition + fill(shape, paint)


def text(words, x, y, size, colour, outline=None, outline_width=0):
    """Bold text whose capitals are centred on (x, y)."""
    def layer(**paint):
        return element("text", escape(words), x=x, y=y + size * 0.35, font_family=FONT, font_weight="bold",
                       font_size=size, text_anchor="middle", stroke_linejoin="round", **paint)

    return join(outline and layer(fill=outline, stroke=outline, stroke_width=2 * outline_width), layer(fill=colour))


# Arranging fragments.

def move(x, y, *parts):
    return element("g", *parts, transform=f"translate({number(x)} {number(y)})")


def rotate(angle, *parts, about=(0, 0)):
    return element("g", *parts, transform=f"rotate({number(angle)} {number(about[0])} {number(about[1])})")


def scale(factor, *parts):
    """`factor` is one number or (across, down)."""
    across, down = factor if isinstance(factor, tuple) else (factor, factor)
    return element("g", *parts, transform=f"scale({across:.6g} {down:.6g})")


def place(part, x, y, size=1, angle=0):
    """Scales and turns a part about the origin, then moves the origin to (x, y)."""
    return move(x, y, rotate(angle, scale(size, part)))


def flip(*parts, about=0):
    """Left for right, about the vertical line x = `about`."""
    return move(2 * about, 0, scale((-1, 1), *parts))


def mirrored(*parts, about=0):
    """The parts and their mirror image."""
    body = join(*parts)
    return body + flip(body, about=about)


def around(count, *parts, about=(0, 0)):
    """`count` copies, evenly turned."""
    body = join(*parts)
    return join(rotate(360 * index / count, body, about=about) for index in range(count))


def fade(opacity, *parts):
    return element("g", *parts, opacity=opacity)


def clip(shape, *parts):
    definition, reference = _define("clipPath", element("path", d=shape.d, clip_rule=shape.rule))
    return definition + element("g", *parts, clip_path=reference)


def mask(lighting, *parts):
    """The parts, as opaque as `lighting` is bright, wherever that is drawn."""
    definition, reference = _define("mask", lighting, maskUnits="userSpaceOnUse", x=-1e4, y=-1e4, width=2e4,
                                    height=2e4)
    return definition + element("g", *parts, mask=reference)


def silhouette(colour, *parts):
    """The parts in one flat colour. It is a filter, so it is slow on large pictures."""
    definition, reference = _define("filter", element("feFlood", flood_color=colour),
                                    element("feComposite", in2="SourceAlpha", operator="in"),
                                    x="-25%", y="-25%", width="150%", height="150%")
    return definition + element("g", *parts, filter=reference)
