"""The fuzzer's first inputs, made from the baked courses. parcel.h describes their format."""

import io
import json
import struct
import zipfile
import zlib

DIVIDER = b"\n====\n"


def picture(width, height):
    """A plain PNG file. A course's own pictures would draw most mutations into their compressed pixels."""

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    rows = (b"\0" + b"\xff" * 4 * width) * height
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def archive(members):
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w", zipfile.ZIP_DEFLATED) as output:
        for name, content in members.items():
            output.writestr(zipfile.ZipInfo(name), content)
    return packed.getvalue()


def encode(value):
    return json.dumps(value, separators=(",", ":")).encode()


def record_of(document):
    """A history with every kind of step."""
    parts = document["children"]
    steps = [["add", part["name"], part["blockType"], *part["scale"], *part["position"]] for part in parts]
    steps[2:2] = [["move", 0, 300, 400], ["scale", 1, 0.5, 0.5]]
    steps += [steps[0], ["delete", len(parts)], ["order", 0, *range(len(parts))]]
    return encode({"version": "1.0", "data": steps})


def aged(document, version):
    """The same parts under an older grid version."""
    old = json.loads(encode(document))
    if version == "3.0":
        old["_mark"]["girdVersion"] = version
        return old
    old["_mark"] = "Tag:fixed-gap" if version == "2.0" else None
    old["ipadPro"] = False
    for part in old["children"]:
        if "gridId" in part:
            row, column = map(int, part["gridId"].split(","))
            part["gridId"] = (row // 2 + 10) * 37 + column // 2 + 10
    return old


def variants(course):
    """The forms in which a course's car might arrive: document, record, body, thumbnail, archive."""
    document = json.loads((course / "data.json").read_bytes())
    text, record, small = encode(document), record_of(document), picture(8, 6)
    return [
        [text, record, small, small],
        [text, b"", picture(1, 2048), small],
        [encode(aged(document, "3.0")), record, small, small],
        [encode(aged(document, "2.0")), b"", small, small],
        [encode(aged(document, "1.0")), b"", small, small],
        [text, b"", b"", small],
        [text, b"", b"", small, archive({"body.png": small, "record.json": record})],
    ]


def write_seeds(assets, folder):
    """One seed for each course, the forms taking turns."""
    courses = sorted(path.parent for path in assets.glob("course/*/data.json"))
    if not courses:
        raise SystemExit(f"there are no courses in {assets}")
    folder.mkdir(parents=True, exist_ok=True)
    for turn, course in enumerate(courses):
        forms = variants(course)
        (folder / f"course-{course.name}").write_bytes(DIVIDER.join(forms[turn % len(forms)]))
