"""Writes the sprite-sheet document, which tells the game how each sprite is shown and what body it has."""

import plistlib

from art.kit.svg import number

EVERY_CATEGORY = 65535


def sheet_document(sprites):
    sheets = {"road": [sprite for sprite in sprites if sprite.is_block],
              "props": [sprite for sprite in sprites if not sprite.is_block]}
    return plistlib.dumps({"SHEETS_INFO": [_sheet(name, members) for name, members in sheets.items()],
                           "FC_ANIMATIONS_LIST": []}, sort_keys=False).decode()


def _pair(x, y):
    return f"{{{number(x)}, {number(y)}}}"


def _quad(a, b, c, d):
    return f"{{{_pair(a, b)}, {_pair(c, d)}}}"


def _sheet(name, sprites):
    """It has no picture: the game loads blocks and props from a file each."""
    return {"SheetName": name, "NpotSize": _pair(0, 0),
            "Sheet_Sprites_Info": {sprite.name: _entry(sprite, name) for sprite in sprites}}


def _entry(sprite, sheet):
    return {
        "UniqueName": sprite.name, "FCSpriteName": sprite.name, "FCSheetName": sheet,
        "TextureProperties": {
            "Name": sprite.name, "Frame": _quad(0, 0, sprite.picture.width, sprite.picture.height),
            "Position": _pair(0, 0), "Scale": _pair(1, 1), "Angle": 0.0, "FlipX": False, "FlipY": False,
            "Opacity": 1.0, "Color": _quad(1, 1, 1, 1), "IsDrawable": True, "ZOrder": 0, "Tag": 0},
        "PhysicProperties": _physics(sprite.body)}


def _physics(body):
    return {"Type": int(body.type), "HandledByFC": False, "GravityScale": 1.0,
            "FixedRot": False, "IsBullet": False, "CanSleep": True,
            "LinearDamping": 0.0, "AngularDamping": float(body.damping),
            "LinearVelocity": _pair(0, 0), "AngularVelocity": 0.0,
            "FC_ComplexShapes": [_fixture(body)] if body.polygons or body.radius else []}


def _fixture(body):
    """The document has y running up, and a polygon's corners in reverse."""
    return {"Name": "body", "Tag": 0, "Category": 1, "Mask": EVERY_CATEGORY, "Group": body.group,
            "Density": float(body.density), "Friction": float(body.friction), "Restitution": float(body.bounce),
            "IsSensor": body.sensor, "IsCircle": not body.polygons,
            "ZCWidth": 2.0 * body.radius, "ZCHeight": 2.0 * body.radius, "ZCShapePositionOffset": _pair(0, 0),
            "Fixture": [[_pair(x, -y) for x, y in reversed(polygon)] for polygon in body.polygons]}
