"""Checks the levels' language, and the baked documents as the game will read them."""

import collections
import itertools
import plistlib
import re
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from art.pipeline.outputs import BadSource
from art.road.document import level_document
from art.road.game.pieces import read_pieces
from art.road.landscape import layers_of
from art.road.reader import read_level, read_levels
from art.road.script import View
from art.road.sheet import sheet_document
from art.road.sprites.catalogue import THINGS
from art.road.sprites.ground import BEVEL_RUN
from art.road.sprites.sprite import Layer

STARS = "flat 1000; star 100 300 500\n"


def level_of(source):
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "01-test.txt"
        file.write_text(source)
        return read_level(file, "1")


def numbers(text):
    return [float(value) for value in re.findall(r"-?[\d.]+", text)]


def baked_items(level):
    """Each item's element, with the sheet's entry for its sprite."""
    layers = layers_of(level)
    sheets = plistlib.loads(sheet_document([item.sprite for items in layers.values() for item in items]).encode())
    entries = {name: entry for sheet in sheets["SHEETS_INFO"] for name, entry in sheet["Sheet_Sprites_Info"].items()}
    return [(item, entries[item.findtext("asset_name")])
            for item in ElementTree.fromstring(level_document(level.name, layers)).iter("Item")]


def block_edges(level):
    """Every edge of every road block's body, in the level's coordinates."""
    for item, entry in baked_items(level):
        if item.findtext("asset_name").startswith("kuai"):
            left, bottom = (float(value.text) for value in item.find("Position"))
            _, _, width, height = numbers(entry["TextureProperties"]["Frame"])
            for polygon in entry["PhysicProperties"]["FC_ComplexShapes"][0]["Fixture"]:
                points = [(left + width / 2 + x, bottom - height / 2 - y) for x, y in map(numbers, polygon)]
                yield from zip(points, points[1:] + points[:1])


class LanguageTest(unittest.TestCase):
    def test_mistakes_name_the_file_and_the_line(self):
        for line, reason in {
            "flat 150": "multiple of 100",
            "up 200": "up HEIGHT over LENGTH",
            "place brigde": "no thing 'brigde'",
            "lift left=3": "no setting 'left'",
            "cone 1,2,3": "neither a place",
            "cone 9000": "outside the level",
            "up 100 over 1000; gap 500": "must be flat",
            "gap 500; gap 500": "ground between",
            "place seesaw": "cannot place",
            "ramp flipped": "cannot be flipped",
            "ramp backwards": "what the child places",
        }.items():
            with self.subTest(line), self.assertRaisesRegex(BadSource, f"01-test.txt:2: .*{reason}"):
                level_of(STARS + line)

    def test_a_level_names_its_world_once_before_all_else(self):
        level = level_of("# A comment may come first.\nworld snow\n" + STARS)
        self.assertEqual(level.world, "snow")
        road = [item.sprite.name for item in layers_of(level)[Layer.GROUND] if item.sprite.is_block]
        self.assertTrue(road and all(name.endswith("-winter") for name in road), road)
        self.assertEqual(level_of(STARS).world, "meadow")
        for source, reason in {"world moon\n" + STARS: "1: .*the worlds are: meadow, beach",
                               STARS + "world snow": "2: .*before all else",
                               "world snow\nworld beach\n" + STARS: "2: .*once"}.items():
            with self.subTest(source), self.assertRaisesRegex(BadSource, f"01-test.txt:{reason}"):
                level_of(source)

    def test_a_level_needs_three_stars(self):
        with self.assertRaisesRegex(BadSource, "01-test.txt: .*has 2"):
            level_of("flat 1000; star 100 300")

    def test_a_changed_setting_keeps_the_others(self):
        items = baked_items(level_of(STARS + "place lift up=150"))
        lift = next(item for item, _ in items if item.findtext("asset_name") == "props-4")
        self.assertEqual(lift.findtext("Fixed"), "false")
        self.assertEqual(lift.findtext(".//Property[@Name='onLoad']/string"), "move_up_down,speed=15,up=150,down=500")

    def test_the_baked_road_has_no_lip_and_nothing_over_a_gap(self):
        level = level_of(STARS + "up 200 over 1000; down 400 over 1400; flat 700; gap 500; wall 100; flat 300; drop 50")
        edges = [sorted(edge) for edge in block_edges(level)]
        for x in range(-995, round(level.end.x), 10):
            heights = [a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]) for a, b in edges if a[0] < x < b[0]]
            if level.between(x, x + 1)[0].is_gap:
                self.assertEqual(heights, [], x)
            elif any(stretch.is_gap for stretch in level.between(x - BEVEL_RUN, x)):
                self.assertGreaterEqual(min(heights), level.road_y(x), x)
            else:
                self.assertAlmostEqual(min(heights), level.road_y(x), delta=1.5, msg=x)


class ShippedLevelsTest(unittest.TestCase):
    levels = read_levels()

    def test_only_the_first_three_have_nothing_to_place(self):
        self.assertEqual([level.name for level in self.levels if not any(item.movable for item in level.items)],
                         ["1", "2", "3"])

    def test_the_worlds_come_one_after_another(self):
        runs = [world for world, _ in itertools.groupby(level.world for level in self.levels)]
        self.assertEqual(len(runs), len(set(runs)))
        self.assertGreaterEqual(len(runs), 5)

    def test_the_first_thing_to_place_belongs_in_the_first_view(self):
        for level in self.levels[3:]:
            first = min((item for item in level.items if item.movable), key=lambda item: item.x)
            self.assertTrue(View(level).shows(first), level.name)

    def test_every_thing_is_used(self):
        used = {item.sprite.name for level in self.levels for item in level.items}
        self.assertEqual([word for word, sprite in THINGS.items() if sprite.name not in used], [])

    def test_no_two_pictures_share_a_name(self):
        """The road game's pieces bake their pictures into the same folder."""
        layers = [*map(layers_of, self.levels), *read_pieces().values()]
        pictures = collections.defaultdict(set)
        for item in (item for each in layers for items in each.values() for item in items):
            pictures[item.sprite.name].add(item.sprite.picture)
        self.assertEqual([name for name, each in pictures.items() if len(each) > 1], [])

    def test_blocks_lie_on_the_grid_and_bodies_are_convex(self):
        items = [item for level in self.levels for layer in layers_of(level).values() for item in layer]
        for item in (item for item in items if item.sprite.is_block):
            self.assertEqual(((item.x - item.size[0] / 2) % 50, (item.y + item.size[1] / 2) % 50), (0, 0))
        for name, body in {item.sprite.name: item.sprite.body for item in items}.items():
            for polygon in body.polygons:
                self.assertLessEqual(len(polygon), 8, name)
                for a, b, c in zip(polygon, polygon[1:] + polygon[:1], polygon[2:] + polygon[:2]):
                    self.assertGreater((b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]), 0, name)
