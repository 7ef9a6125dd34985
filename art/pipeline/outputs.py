"""What a family can put into the build folder. Paths are the game's own: "assets/images/x.png", "Icon.png"."""

import hashlib
import json
import math
import shutil
from dataclasses import dataclass
from pathlib import Path
from typing import Callable
from xml.etree import ElementTree

from art.kit import svg
from art.kit.shapes import rect

HALF_SUFFIX = "@other"


class BadSource(Exception):
    """A fault of the content, as opposed to one of the pipeline. The message names the file."""


@dataclass(frozen=True)
class Drawing:
    """An SVG document and the files (path, pixel width, pixel height) that it becomes."""

    document: str
    files: tuple
    source: str  # for error messages


@dataclass(frozen=True)
class Output:
    digest: str
    files: tuple
    recipe: Drawing | Callable[[Path], object]
    size: tuple | None = None  # its entry in the image table


def digest_of(*inputs):
    """A path counts by its file's content, anything else by its `repr`."""
    digest = hashlib.sha1()
    for item in inputs:
        digest.update(item.read_bytes() if isinstance(item, Path) else repr(item).encode())
    return digest.hexdigest()


def read_svg(file):
    """An SVG file as a Picture. Its width and height attributes give its size in pixels."""
    try:
        source = Path(file).read_text(encoding="utf-8")
        root = ElementTree.fromstring(source)
        return svg.picture(float(root.attrib["width"]), float(root.attrib["height"]), source[source.index("<svg"):])
    except (ElementTree.ParseError, KeyError, ValueError) as error:
        raise BadSource(f"{file}: not an SVG file with a width and a height in pixels ({error})") from None


def pack(pictures, gap=4, max_width=2048):
    """Lays named pictures out in rows. Gives the sheet, and each name's (x, y, width, height) in it.

    Frames start on even pixels, so that they do in the half-size sheet too.
    """
    def even(length):
        return length + length % 2

    x = y = gap
    width = bottom = 0
    frames, parts = {}, []
    for name, frame in pictures.items():
        if x > gap and x + frame.width + gap > max_width:
            x, y = gap, bottom
        frames[name] = x, y, frame.width, frame.height
        parts.append(svg.move(x, y, svg.clip(rect(0, 0, frame.width, frame.height), frame.body)))
        x += even(frame.width) + gap
        width, bottom = max(width, x), max(bottom, y + even(frame.height) + gap)
    return svg.picture(width, bottom, parts), frames


def sheet_record(sheet, frames):
    """The data record of a sheet whose frames lie at {name: (x, y, width, height)}."""
    return {"sheet": {"sheetContentWidth": sheet.width, "sheetContentHeight": sheet.height,
                      "frames": [dict(zip(("x", "y", "width", "height"), frame)) for frame in frames.values()]},
            "frameIndex": {name: index for index, name in enumerate(frames, 1)}}


class Outputs:
    """Collects the outputs of one family; a family's `bake(out)` is given one. Nothing is written yet."""

    def __init__(self, family, build_folder):
        self.family = family
        self.by_path = {}
        self._build_folder = build_folder

    def picture(self, path, picture, half=True, register=True, density=1):
        """A PNG file, its half-size variant and its entry in the image table.

        With a `density` below 1 the files hold fewer pixels than the registered size: for soft backdrops.
        """
        def file(name, share):
            return name, math.ceil(picture.width * share), math.ceil(picture.height * share)

        if not path.endswith(".png") or picture.width < 1 or picture.height < 1:
            raise BadSource(f"{self.family}: {path} must be a .png of at least one pixel")
        files = [file(path, density)]
        if half:
            files.append(file(path.removesuffix(".png") + HALF_SUFFIX + ".png", density / 2))
        drawing = Drawing(picture.document(), tuple(files), f"{self.family}: {path}")
        size = (picture.width, picture.height) if register else None
        self._add(path, Output(digest_of(drawing.document, files), tuple(name for name, _, _ in files), drawing, size))

    def svg_folder(self, folder, destination, **options):
        """Every SVG file under `folder` as a picture of the same name under `destination`."""
        for file in sorted(Path(folder).rglob("*.svg")):
            name = file.relative_to(folder).with_suffix(".png").as_posix()
            self.picture(f"{destination}/{name}", read_svg(file), **options)

    def sheet(self, path, pictures, **options):
        """Named pictures packed into one, with the sheet's data record beside it."""
        sheet, frames = pack(pictures)
        self.picture(path, sheet, **options)
        self.json(path.removesuffix(".png") + ".json", sheet_record(sheet, frames))

    def text(self, path, content):
        self.made(path, lambda target: target.write_text(content, encoding="utf-8"), content)

    def json(self, path, value):
        self.text(path, json.dumps(value) + "\n")

    def copy(self, path, source):
        self.made(path, lambda target: shutil.copyfile(source, target), Path(source))

    def made(self, path, write, *inputs):
        """A file that `write(target)` makes, in a process of its own, when one of `inputs` has changed.

        `inputs` must cover all that the result depends on: values, and the Paths of data and of Python modules.
        """
        self._add(path, Output(digest_of(*inputs), (path,), write))

    def tool(self, name):
        """The path of a program of this build. Make the CMake target `assets` depend on it."""
        return self._build_folder / name

    def _add(self, path, output):
        if path in self.by_path:
            raise BadSource(f"{self.family}: {path} is made twice")
        self.by_path[path] = output
