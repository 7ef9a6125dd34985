"""Writes a level as the XML document that the game loads."""

from xml.etree import ElementTree
from xml.etree.ElementTree import SubElement


def level_document(name, layers):
    root = ElementTree.Element("Level", Name=name)
    holder = SubElement(root, "Layers")
    for layer, items in layers.items():
        members = SubElement(SubElement(holder, "Layer", Name=layer.value), "Items")
        for item in items:
            _write_item(SubElement(members, "Item"), item)
    ElementTree.indent(root, " ")
    return ElementTree.tostring(root, encoding="unicode", xml_declaration=True) + "\n"


def _write_item(element, item):
    # The game places an item by its bottom left corner, at the size that it has while the child builds.
    width, height = (length * item.sprite.icon_scale for length in item.size)
    _write_text(element, "asset_name", item.sprite.name)
    _write_text(element, "Fixed", _truth(not item.movable))
    _write_pair(element, "Position", item.x - width / 2, item.y + height / 2)
    # The toolbar ignores the flips, but keeps the signs of the scale.
    mirrored = item.movable and item.flipped != item.backwards
    _write_pair(element, "Scale", -item.scale[0] if mirrored else item.scale[0], item.scale[1])
    _write_text(element, "Rotation", "0")
    _write_text(element, "FlipHorizontally", _truth(item.flipped and not item.movable))
    _write_text(element, "FlipVertically", _truth(False))
    properties = SubElement(element, "CustomProperties")
    for key, actions in _behaviour(item).items():
        _write_text(SubElement(properties, "Property", Name=key, Type="string"), "string", actions)


def _behaviour(item):
    """Only what differs from the game's own table."""
    if not item.settings:
        return item.sprite.behaviour
    motion = item.sprite.motion
    fields = (f"{key}={value}" for key, value in (motion.settings | item.settings).items())
    return item.sprite.behaviour | {"onLoad": ",".join([motion.action, *fields])}


def _truth(value):
    return "true" if value else "false"


def _write_text(parent, tag, text):
    SubElement(parent, tag).text = text


def _write_pair(parent, tag, x, y):
    pair = SubElement(parent, tag)
    _write_text(pair, "X", f"{x:.8g}")
    _write_text(pair, "Y", f"{y:.8g}")
