"""Every colour of the game, as "#rrggbb", and the ways to derive one from another."""

import colorsys

WHITE = "#ffffff"
INK = "#33304a"  # pupils, mouths and text: softer than black

# What can be touched is saturated.
RED = "#f0443e"
TANGERINE = "#ff7a2e"
ORANGE = "#ffab24"
YELLOW = "#ffdf38"
LIME = "#a9df3f"
GREEN = "#4cc552"
TEAL = "#25c4b5"
BLUE = "#38b6f5"
DARK_BLUE = "#3567dd"
VIOLET = "#9a62e3"
PINK = "#ff86bd"

# Materials.
SNOW = "#f7f6f1"
CREAM = "#fff4d8"
SAND = "#f6d99a"
WOOD = "#dda15e"
BROWN = "#9c6644"
SKIN = "#ffd2ad"
BLUSH = "#ff9aa2"
MOUTH = "#7a2840"  # inside an open mouth
GOLD = "#ffc82e"
SILVER = "#d3dbe4"
GREY = "#9aa5b4"
STEEL = "#6f7d92"
CHARCOAL = "#474b5c"
GLASS = "#b5e8fb"

# The town: calm and light.
SKY = "#bce6fe"
SKY_HIGH = "#8fd3fb"
SKY_LOW = "#e3f6ff"
PANEL = "#cdeff8"
PANEL_EDGE = "#8fcfe6"
HILL_FAR = "#c3ebc0"
HILL_MIDDLE = "#a3df8e"
HILL_NEAR = "#83d168"
LEAF = "#5cbf62"
SOIL = "#c8935f"
ROAD = "#a39b98"
WATER = "#62c9f2"

# What a button's colour means.
GO = GREEN
BACK = "#ff9426"
STOP = RED

# The colour words of part names, in the toolbar's order.
BRICKS = {
    "white": SNOW,
    "red": RED,
    "tangerine": TANGERINE,
    "orange": ORANGE,
    "yellow": YELLOW,
    "green": GREEN,
    "blue": BLUE,
    "dark_blue": DARK_BLUE,
    "violet": VIOLET,
    "pink": PINK,
    "black": CHARCOAL,
}


def channels(colour):
    """Red, green and blue, each from 0 to 1."""
    return tuple(int(colour[at:at + 2], 16) / 255 for at in (1, 3, 5))


def _from_channels(values):
    return "#" + "".join(f"{round(min(max(value, 0), 1) * 255):02x}" for value in values)


def mix(colour, other, share):
    """`colour` with a `share` (0 to 1) of `other` stirred in."""
    return _from_channels(a + (b - a) * share for a, b in zip(channels(colour), channels(other)))


def lighter(colour, amount=0.35):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.15):
    """A deeper tone of the same hue. Yellows lean to orange and whites to blue, or they would turn muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*channels(colour))
    if saturation < 0.08:
        return mix(colour, "#3c5078", amount)
    if 0.05 < hue < 0.19:
        hue -= amount * 0.1
        amount *= 0.7
    return _from_channels(colorsys.hsv_to_rgb(hue, min(saturation + amount * 0.45, 1), value * (1 - amount)))


def shade_of(colour):
    """The band along the bottom of a shape."""
    return darker(colour, 0.13)


def outline_of(colour):
    return darker(colour, 0.36)
