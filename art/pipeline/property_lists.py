"""What the level runtime's documents have in common. See docs/level-documents.md."""

import plistlib

from art.kit.svg import number


def pair(x, y):
    return f"{{{number(x)}, {number(y)}}}"


def quad(a, b, c, d):
    return f"{{{pair(a, b)}, {pair(c, d)}}}"


def document(root):
    return plistlib.dumps(root, sort_keys=False).decode()


def sheets_document(sheets):
    return document({"SHEETS_INFO": sheets, "FC_ANIMATIONS_LIST": []})


def layer_document(nodes):
    """A level of one layer, with no gravity or joints of its own."""
    layer = {"NodeType": "ZCLayer", "UniqueName": "MAIN_LAYER", "ZOrder": 0, "Children": nodes}
    return document({"Author": "Tumblewheels", "CreatedWith": "Zonecraft", "Gravity": pair(0, 0),
                     "NODES_INFO": [layer], "JOINTS_INFO": [], "PARALLAX_INFO": []})


def sprite_entry(name, sheet, frame, position=(0, 0), scale=1):
    """A sprite without a body. `frame` is its (x, y, width, height) in the sheet."""
    return {
        "UniqueName": name, "FCSpriteName": name, "FCSheetName": sheet,
        "TextureProperties": {
            "Name": name, "Frame": quad(*frame),
            "Position": pair(*position), "Scale": pair(scale, scale), "Angle": 0.0, "FlipX": False, "FlipY": False,
            "Opacity": 1.0, "Color": quad(1, 1, 1, 1), "IsDrawable": True, "ZOrder": 0, "Tag": 0}}
