"""Writes the sprite-sheet document, which tells the game how each sprite is shown and what body it has."""

from art.pipeline.property_lists import pair, sheets_document, sprite_entry

EVERY_CATEGORY = 65535


def sheet_document(sprites):
    sheets = {name: [sprite for sprite in sprites if _sheet_of(sprite) == name] for name in ("road", "props")}
    return sheets_document([_sheet(name, members) for name, members in sheets.items()])


def _sheet_of(sprite):
    return "road" if sprite.is_block else "props"


def _sheet(name, sprites):
    """It has no picture: the game loads blocks and props from a file each."""
    return {"SheetName": name, "NpotSize": pair(0, 0),
            "Sheet_Sprites_Info": {sprite.name: entry_of(sprite) for sprite in sprites}}


def entry_of(sprite):
    frame = 0, 0, sprite.picture.width, sprite.picture.height
    return sprite_entry(sprite.name, _sheet_of(sprite), frame) | {"PhysicProperties": _physics(sprite.body)}


def _physics(body):
    return {"Type": int(body.type), "HandledByFC": False, "GravityScale": 1.0,
            "FixedRot": False, "IsBullet": False, "CanSleep": True,
            "LinearDamping": 0.0, "AngularDamping": float(body.damping),
            "LinearVelocity": pair(0, 0), "AngularVelocity": 0.0,
            "FC_ComplexShapes": [_fixture(body)] if body.polygons or body.radius else []}


def _fixture(body):
    """The document has y running up, and a polygon's corners in reverse."""
    return {"Name": "body", "Tag": 0, "Category": 1, "Mask": EVERY_CATEGORY, "Group": body.group,
            "Density": float(body.density), "Friction": float(body.friction), "Restitution": float(body.bounce),
            "IsSensor": body.sensor, "IsCircle": not body.polygons,
            "ZCWidth": 2.0 * body.radius, "ZCHeight": 2.0 * body.radius, "ZCShapePositionOffset": pair(0, 0),
            "Fixture": [[pair(x, -y) for x, y in reversed(polygon)] for polygon in body.polygons]}
