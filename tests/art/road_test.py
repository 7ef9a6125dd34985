"""Checks the levels' language, and the baked documents as the game will read them."""

import collections
import itertools
import math
import os
import plistlib
import re
import struct
import tempfile
import unittest
import zlib
from pathlib import Path
from xml.etree import ElementTree

from art.kit import svg
from art.kit.shapes import polar
from art.pipeline.outputs import BadSource, Drawing
from art.pipeline.rasteriser import rasterise
from art.road.document import level_document
from art.road.game.pieces import read_pieces
from art.road.landscape import layers_of
from art.road.reader import read_level, read_levels
from art.road.script import EDGE, MIDDLE_Y, WIDTH, ZOOMED_OUT, View
from art.road.sheet import sheet_document
from art.road.sprites.catalogue import THINGS
from art.road.sprites.ground import BEVEL_DEPTH, BEVEL_RUN, UNDERSIDE
from art.road.sprites.sprite import SKY_HIGH, Layer

STARS = "flat 1000; star 100 300 500\n"
PROP_TRAY_HEIGHT = 360  # the toolbar along the bottom of the build scene
# What the game shows of the canvas on a tablet, a phone (540 x 1170) and a landscape screen (1280 x 800), in content
# units: the canvas letter-boxed to the screen.
SCREENS = {"tablet": (2048, 2732), "phone": (2048, 4437), "landscape": (4371, 2732)}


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

    def test_only_a_pit_that_a_block_to_place_fills_has_a_deadly_floor_and_only_where_the_block_is_lower(self):
        def floors(source):
            level = level_of(STARS + source)
            return [(item.x, item.y, item.size) for item in level.items
                    if item.sprite.name.startswith("prop-spike-bed")]

        pit = "drop 300; flat {}; {}; wall 250; flat 1000"
        # The pit runs from 1400 to 2700, the ramp from 1300 to 2300; its foot rises out of the spikes at 1472.
        self.assertEqual(floors(pit.format(1300, "place ramp 450")), [(1436, 288, (72, 24)), (2500, 288, (400, 24))])
        self.assertEqual(floors(pit.format(900, "place ramp 450")), [(1436, 288, (72, 24))])
        for source in (pit.format(1300, "ramp 450"),
                       pit.format(1300, "place spring 450"), "drop 300; flat 900; place ramp 450",
                       "drop 300; flat 900; place ramp 450; gap 800; flat 1000"):
            self.assertEqual(floors(source), [], source)

    def test_a_lower_far_bank_ends_a_car_hanging_from_its_edge_but_not_one_rolling_over_it(self):
        def on_face(source):
            level = level_of(STARS + source)
            bank = next(stretch for before, stretch in itertools.pairwise(level.stretches) if before.is_gap)
            return bank, [(item.x - item.size[0] / 2, item.y - item.size[1] / 2, item.y + item.size[1] / 2)
                          for item in level.items
                          if item.sprite.name.startswith("prop-spiked-face")
                          and item.x - item.size[0] / 2 < bank.left < item.x + item.size[0] / 2]

        bank, zones = on_face("gap 1200; drop 300; flat 1000")
        self.assertEqual(len(zones), 1)
        left, top, bottom = zones[0]
        self.assertLess(left, bank.left - 10)  # out in the air, where the car's end hangs
        # Clear of a wheel that lands on the bevel or tips over its foot, out to 60 degrees, whatever its size.
        self.assertGreater(top, bank.y + BEVEL_DEPTH + 20 * math.tan(math.radians(60)))
        self.assertLess(top, bank.y + 150)
        self.assertGreater(bottom, top + 40)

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
        """Wholly, unless it is wider than the half of the screen beside the start, as the long bridge is: then its
        middle, where its arrow points."""
        for level in self.levels[3:]:
            view = View(level)
            first = min((item for item in level.items if item.movable), key=lambda item: item.x)
            too_wide = first.size[0] * first.sprite.icon_scale * view.zoom > WIDTH / 2
            self.assertTrue(view.shows(first) or too_wide and view.on_screen(first)[0] < WIDTH - EDGE, level.name)

    def test_every_place_to_fill_is_hinted_and_in_sight_once_the_child_zooms_out(self):
        """As building begins, zoomed out and with the start mark in the middle of the screen, the whole of each thing
        that the child places, where it belongs and as large as the game shows it while building, lies between the
        screen's sides and above the toolbar, and its shadow shows the place."""
        faults = {}
        for level in self.levels:
            view = View(level)
            view.zoom = ZOOMED_OUT
            for item in (item for item in level.items if item.movable):
                x, y = view.on_screen(item)
                half_width, half_height = (length * item.sprite.icon_scale * view.zoom / 2 for length in item.size)
                in_sight = (half_width <= x <= WIDTH - half_width
                            and half_height <= y <= 2 * MIDDLE_Y - PROP_TRAY_HEIGHT - half_height)
                if not (in_sight and item.hinted):
                    faults.setdefault(level.name, []).append(
                        f"{item.sprite.name} at {item.x:.0f}: {'hinted' if item.hinted else 'no shadow'}, "
                        f"{'in sight' if in_sight else f'at {x},{y} on the screen'}")
        self.assertEqual(faults, {})

    def test_the_ground_fills_the_zoomed_out_view_all_the_way_along_the_road(self):
        """Zoomed out while building, on every screen, with the middle of the screen on the start mark and then on the
        end mark as the child pans along the road: the world reaches past both sides of the screen and its solid ground
        below the bottom, so that no level floats in the sky. The rocky keel under it shows only in the overview."""
        faults = {}
        for level in self.levels:
            ground = [item for item in layers_of(level)[Layer.GROUND] if not item.sprite.name.startswith(UNDERSIDE.name)]
            left = min(item.x - item.size[0] / 2 for item in ground)
            right = max(item.x + item.size[0] / 2 for item in ground)
            bottom = max(item.y + item.size[1] / 2 for item in ground)
            for screen, (width, height) in SCREENS.items():
                reach_x, reach_y = width / 2 / ZOOMED_OUT, height / 2 / ZOOMED_OUT
                short = {"left": left - (level.start.x - reach_x), "right": level.end.x + reach_x - right,
                         "bottom": max(mark.y for mark in level.marks) + reach_y - bottom}
                if missing := {side: round(by) for side, by in short.items() if by > 0}:
                    faults.setdefault(level.name, {})[screen] = missing
        self.assertEqual(faults, {})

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


# How the pictures are looked at: a quarter of a pixel a unit, and a body may stray this far from its picture's outline.
DENSITY, CLOSE = 0.25, 16
GRASS = 24  # how far the tufts behind the road rise above it
BAKER = Path(os.environ.get("TUMBLEWHEELS_BAKER", "build/release/tumblewheels-baker")).resolve()


def alpha_rows(file):
    """The alpha channel of an 8-bit RGBA PNG file, row by row."""
    data, at, packed = file.read_bytes(), 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlaced = struct.unpack(">IIBBBBB", data[at + 8:at + 21])
            assert (depth, colour, interlaced) == (8, 6, 0), file
        elif kind == b"IDAT":
            packed += data[at + 8:at + 8 + length]
        at += 12 + length
    raw, stride, rows, above = zlib.decompress(packed), width * 4, [], bytearray(width * 4)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride) if kind else ():
            left, up, corner = (line[i - 4] if i >= 4 else 0), above[i], (above[i - 4] if i >= 4 else 0)
            if kind == 4:
                guess = left + up - corner
                left = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))[2]
            line[i] = (line[i] + (left, up, (left + up) // 2, left)[kind - 1]) & 255
        rows.append(line[3::4])
        above = line
    return rows


class Mask:
    """Where a picture is opaque, in units round its centre."""

    def __init__(self, sprite, rows):
        self.width, self.height = sprite.picture.width + 2 * CLOSE, sprite.picture.height + 2 * CLOSE
        self.solid = [[alpha >= 128 for alpha in row] for row in rows]
        reach = math.ceil(CLOSE * DENSITY)
        wide = [[any(row[max(x - reach, 0):x + reach + 1]) for x in range(len(row))] for row in self.solid]
        self.near = [[any(wide[y][x] for y in range(max(row - reach, 0), min(row + reach + 1, len(wide))))
                      for x in range(len(wide[0]))] for row in range(len(wide))]

    def is_drawn(self):
        return any(any(row) for row in self.solid)

    def _pixel(self, x, y):
        return math.floor((x + self.width / 2) * DENSITY), math.floor((y + self.height / 2) * DENSITY)

    def is_near(self, x, y):
        across, down = self._pixel(x, y)
        return 0 <= down < len(self.near) and 0 <= across < len(self.near[0]) and self.near[down][across]

    def top(self, x):
        """The highest opaque point of a column, or None."""
        across, _ = self._pixel(x, 0)
        if 0 <= across < len(self.solid[0]):
            return next((down / DENSITY - self.height / 2 for down, row in enumerate(self.solid) if row[across]), None)
        return None

    def edge(self):
        """The opaque points next to a clear one."""
        rows = self.solid
        for down, row in enumerate(rows):
            for across, solid in enumerate(row):
                neighbours = ((across + 1, down), (across - 1, down), (across, down + 1), (across, down - 1))
                if solid and not all(0 <= x < len(row) and 0 <= y < len(rows) and rows[y][x] for x, y in neighbours):
                    yield (across + 0.5) / DENSITY - self.width / 2, (down + 0.5) / DENSITY - self.height / 2


def masks_of(sprites):
    with tempfile.TemporaryDirectory() as folder:
        files = {sprite.name: Path(folder) / f"{sprite.name}.png" for sprite in sprites}
        rasterise([Drawing(_padded(sprite.picture).document(), ((files[sprite.name], *_pixels(sprite.picture)),),
                           sprite.name) for sprite in sprites], BAKER.parent)
        return {sprite.name: Mask(sprite, alpha_rows(files[sprite.name])) for sprite in sprites}


def _padded(picture):
    """With a clear margin, so that a body's edge on the picture's is inside the mask."""
    return svg.picture(picture.width + 2 * CLOSE, picture.height + 2 * CLOSE, svg.move(CLOSE, CLOSE, picture.body))


def _pixels(picture):
    return (math.ceil((length + 2 * CLOSE) * DENSITY) for length in (picture.width, picture.height))


def outline(body, step=5):
    """Points along the edges of a body."""
    if not body.polygons:
        count = max(round(2 * math.pi * body.radius / step), 8)
        yield from (polar(body.radius, 360 * at / count) for at in range(count))
    for polygon in body.polygons:
        for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
            count = max(math.ceil(math.dist((x1, y1), (x2, y2)) / step), 1)
            yield from ((x1 + (x2 - x1) * at / count, y1 + (y2 - y1) * at / count) for at in range(count))


def distance_to(body, x, y):
    """0 inside."""
    if not body.polygons:
        return max(math.hypot(x, y) - body.radius, 0)
    return min(_distance_to_polygon(polygon, x, y) for polygon in body.polygons)


def _distance_to_polygon(polygon, x, y):
    edges = list(zip(polygon, polygon[1:] + polygon[:1]))
    if all((bx - ax) * (y - ay) - (by - ay) * (x - ax) >= 0 for (ax, ay), (bx, by) in edges):
        return 0

    def to_edge(a, b):
        (ax, ay), (bx, by) = a, b
        share = max(0, min(1, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / (math.dist(a, b) ** 2 or 1)))
        return math.dist((x, y), (ax + (bx - ax) * share, ay + (by - ay) * share))

    return min(to_edge(a, b) for a, b in edges)


def body_top(body, x):
    """The highest point of a body's polygons over x, or None."""
    tops = []
    for polygon in body.polygons:
        for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
            if min(x1, x2) <= x <= max(x1, x2) and x1 != x2:
                tops.append(y1 + (y2 - y1) * (x - x1) / (x2 - x1))
    return min(tops, default=None)


class BodiesTest(unittest.TestCase):
    """What the child sees is what the car touches."""

    levels = read_levels()

    @classmethod
    def setUpClass(cls):
        cls.layers = [layers_of(level) for level in cls.levels]
        placed = [item for layers in cls.layers for items in layers.values() for item in items]
        cls.sprites = {item.sprite.name: item.sprite for item in placed if _has_body(item.sprite)}
        cls.masks = masks_of(list(cls.sprites.values()))

    def test_every_body_follows_its_picture(self):
        for name, sprite in self.sprites.items():
            if sprite.layer is Layer.GROUND or name.startswith("prop-river"):
                continue  # the next tests
            mask = self.masks[name]
            if sprite.body.sensor and not mask.is_drawn():
                continue  # deep in a river, which the next tests but one look at
            with self.subTest(name):
                beyond = [(round(x), round(y)) for x, y in outline(sprite.body)
                          if not mask.is_near(x, y) and (y > -sprite.picture.height / 2 or not _reaches_the_sky(sprite))]
                short = [(round(x), round(y)) for x, y in mask.edge() if distance_to(sprite.body, x, y) > CLOSE]
                self.assertEqual((beyond[:3], len(beyond), short[:3], len(short)), ([], 0, [], 0))

    def test_the_road_is_where_the_ground_is_drawn(self):
        """The ground's bodies go on far under the earth, which other pictures draw. Its top is the road's.

        The grass behind the road stands a little higher than it.
        """
        for name, sprite in self.sprites.items():
            if sprite.layer is not Layer.GROUND:
                continue
            mask, half = self.masks[name], sprite.picture.width / 2
            with self.subTest(name):
                columns = [(x, mask.top(x), body_top(sprite.body, x)) for x in range(round(-half) + 1, round(half), 4)]
                wrong = [(x, round(drawn), body and round(body)) for x, drawn, body in columns
                         if (body is None and half - abs(x) > CLOSE) or not -CLOSE / 2 <= (body or drawn) - drawn <= GRASS]
                self.assertEqual((wrong[:3], len(wrong)), ([], 0))

    def test_nothing_unseen_ends_a_run_but_under_the_water(self):
        """A place that ends a run and draws nothing lies well below the surface of a river that is drawn over it."""
        for level, layers in zip(self.levels, self.layers):
            placed = [item for items in layers.values() for item in items]
            rivers = [item for item in placed if item.sprite.name.startswith("prop-river")]
            for item in placed:
                sprite = item.sprite
                if sprite.behaviour.get("onRoleCollied") != "dead" or self.masks[sprite.name].is_drawn():
                    continue
                left, right, top = item.x - item.size[0] / 2, item.x + item.size[0] / 2, item.y - item.size[1] / 2
                with self.subTest(level=level.name, zone=sprite.name):
                    self.assertTrue(any(self._water_over(river, left, right) < top - 40 for river in rivers))

    def _water_over(self, river, left, right):
        """The lowest point of the river's drawn surface between the two, in the level; inf where it does not reach."""
        mask, half = self.masks[river.sprite.name], river.size[0] / 2
        if not (river.x - half <= left and right <= river.x + half):
            return math.inf
        tops = [mask.top(x - river.x) for x in range(round(left), round(right), 20)]
        return max((river.y + top for top in tops if top is not None), default=math.inf)

    def test_a_car_sinks_into_water_before_it_has_lost(self):
        for name, sprite in self.sprites.items():
            if name.startswith("prop-river"):
                mask, (polygon,) = self.masks[name], sprite.body.polygons
                (left, top), (right, _) = polygon[:2]
                with self.subTest(name):
                    self.assertTrue(sprite.body.sensor)
                    self.assertTrue(all(mask.top(x) < top - 50 for x in range(round(left), round(right), 20)))
                    self.assertTrue(mask.is_near(left, top) and mask.is_near(right, top))


def _has_body(sprite):
    return bool(sprite.body.polygons or sprite.body.radius)


def _reaches_the_sky(sprite):
    """A wall that keeps the car in the level, or the finish line, reaches the sky so that no car jumps over it."""
    return any(y <= -SKY_HIGH for polygon in sprite.body.polygons for _, y in polygon)
