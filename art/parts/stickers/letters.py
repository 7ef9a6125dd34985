"""Letters and digits as fat pen strokes, 100 high. They are paths, so no font is involved."""

import itertools

from art.kit.palette import BLUE, GREEN, ORANGE, PINK, RED, TANGERINE, TEAL, VIOLET, WHITE, YELLOW, outline_of, shade_of
from art.kit.shapes import path
from art.kit.svg import move, stroke
from art.parts.registry import Toolbar
from art.parts.stickers.sticker import stickers

COLOURS = (RED, ORANGE, GREEN, BLUE, VIOLET, PINK, YELLOW, TEAL, TANGERINE)

LETTERS = {
    "a": "M0 100L38 0L76 100M13 72H63",
    "b": "M0 48H30C66 48 66 0 30 0H0V100H34C74 100 74 48 30 48",
    "c": "M72 12C44 -14 0 6 0 50C0 94 44 114 72 88",
    "d": "M0 0V100H22C88 100 88 0 22 0Z",
    "e": "M58 0H0V100H58M0 50H46",
    "f": "M58 0H0V100M0 52H46",
    "g": "M70 10C42 -12 0 6 0 50C0 108 80 118 80 58H48",
    "h": "M0 0V100M66 0V100M0 50H66",
    "i": "M0 0H44M22 0V100M0 100H44",
    "j": "M22 0H54V68C54 108 6 108 0 78",
    "k": "M0 0V100M62 0L2 58M24 42L66 100",
    "l": "M0 0V100H56",
    "m": "M0 100V0L45 62L90 0V100",
    "n": "M0 100V0L68 100V0",
    "o": "M0 50A42 51 0 0 1 84 50A42 51 0 0 1 0 50Z",
    "p": "M0 100V0H30C74 0 74 58 30 58H0",
    "q": "M0 50A42 51 0 0 1 84 50A42 51 0 0 1 0 50ZM52 68L86 104",
    "r": "M0 100V0H30C72 0 72 56 30 56H0M32 56L64 100",
    "s": "M60 10C42 -8 2 -2 2 24C2 56 64 42 64 74C64 104 18 108 0 86",
    "t": "M0 0H76M38 0V100",
    "u": "M0 0V62C0 114 68 114 68 62V0",
    "v": "M0 0L38 100L76 0",
    "w": "M0 0L26 100L56 24L86 100L112 0",
    "x": "M0 0L70 100M70 0L0 100",
    "y": "M0 0L36 54L72 0M36 54V100",
    "z": "M2 0H66L0 100H68",
}

DIGITS = (
    "M0 50C0 -17 68 -17 68 50C68 117 0 117 0 50Z",
    "M0 22L30 0V100",
    "M2 20C12 -10 62 -6 62 28C62 52 26 72 2 100H66",
    "M4 10C30 -12 62 4 58 26C56 42 40 48 28 48C78 48 72 102 28 101Q10 100 0 88",
    "M54 100V0L0 70H74",
    "M58 0H10L5 46C76 22 80 102 28 101Q10 100 0 88",
    "M54 3C20 -8 0 24 0 66C0 112 66 112 66 70C66 32 8 30 0 66",
    "M0 0H66L22 100",
    "M33 47C-6 42 -2 0 33 0C68 0 72 42 33 47C-14 52 -8 101 33 101C74 101 80 52 33 47Z",
    "M12 97C46 108 66 76 66 34C66 -12 0 -12 0 30C0 68 58 70 66 34",
)


def glyph(strokes, colour):
    """A white border keeps it legible on a brick of its own colour."""
    pen = path(strokes)
    return (stroke(pen, WHITE, 46), stroke(pen, outline_of(colour), 34), stroke(pen, shade_of(colour), 24),
            move(0, -2, stroke(pen, colour, 19)), move(-2, -3, stroke(pen, WHITE, 5, 0.6, dash=(14, 9999))))


def parts():
    glyphs = {f"letter-nil-{letter}": strokes for letter, strokes in LETTERS.items()}
    glyphs |= {f"number-nil-{digit}": strokes for digit, strokes in enumerate(DIGITS)}
    colours = itertools.cycle(COLOURS)
    return stickers({name: glyph(strokes, next(colours)) for name, strokes in glyphs.items()}, Toolbar.LETTERS)
