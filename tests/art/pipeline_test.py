"""Bakes small families with a copy of the pipeline. The argument is the path of the rasteriser."""

import json
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
BAKER = Path(sys.argv.pop(1)).resolve()

FAMILY = """
from pathlib import Path
from art.kit import shapes, svg
def tile(colour): return svg.picture(40, 21, svg.gradient(shapes.rect(0, 0, 40, 21), colour, "#ffffff"))
def bake(out):
"""


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for folder in "art/kit", "art/pipeline", "tools/baker":
            shutil.copytree(REPOSITORY / folder, self.root / folder)
        shutil.copy(REPOSITORY / "art/__main__.py", self.root / "art")
        self.build = self.root / "build"
        self.build.mkdir()
        (self.build / BAKER.name).symlink_to(BAKER)

    def family(self, name, *statements):
        (self.root / f"art/{name}.py").write_text(FAMILY + "".join(f"    {line}\n" for line in statements))

    def bake(self, *families, succeeds=True):
        result = subprocess.run([sys.executable, "-B", "-m", "art", "bake", "--build", self.build, *families],
                                cwd=self.root, text=True, capture_output=True)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stdout + result.stderr

    def table(self):
        return json.loads((self.build / "assets/image_info.json").read_text())

    def read(self, path):
        return (self.build / path).read_bytes()

    def test_a_picture_is_registered_and_has_a_half_size_variant(self):
        self.family("toys", 'out.picture("assets/a.png", tile("#ff0000"))')
        self.bake()
        self.assertEqual(self.table(), {"assets/a.png": [40, 21]})
        self.assertEqual(struct.unpack(">II", self.read("assets/a@other.png")[16:24]), (20, 11))

    def test_only_what_changed_or_went_missing_is_made_again(self):
        self.family("toys", 'out.picture("assets/a.png", tile("#ff0000"))', 'out.text("assets/b.txt", "b")')
        self.bake()
        red = self.read("assets/a.png")
        self.assertEqual(self.bake(), "")

        self.family("toys", 'out.picture("assets/a.png", tile("#0000ff"))', 'out.text("assets/b.txt", "b")')
        self.assertIn("Baked 1 ", self.bake())
        self.assertNotEqual(self.read("assets/a.png"), red)

        (self.build / "assets/b.txt").unlink()
        self.assertIn("Baked 1 ", self.bake())

    def test_a_removed_family_goes_with_a_full_bake_only(self):
        self.family("kept", 'out.picture("assets/a.png", tile("#ff0000"))')
        self.family("gone", 'out.picture("assets/old/b.png", tile("#ff0000"))')
        self.bake()
        (self.root / "art/gone.py").unlink()
        self.bake("kept")
        self.assertIn("assets/old/b.png", self.table())
        self.bake()
        self.assertEqual(list(self.table()), ["assets/a.png"])
        self.assertFalse((self.build / "assets/old").exists())

    def test_a_bad_source_is_named_every_time(self):
        (self.root / "art/torn.svg").write_text("<svg")
        self.family("first", 'out.text("assets/taken.txt", "")')
        for statement, reason in (('out.picture("assets/x.png", svg.picture(8, 8, "<g>"))', "second: assets/x.png"),
                                  ('out.svg_folder(Path(__file__).parent, "assets")', "torn.svg"),
                                  ('out.text("assets/taken.txt", "")', "both first and second"),
                                  ('out.made("assets/y.mp3", lambda target: None)', "y.mp3")):
            with self.subTest(statement):
                self.family("second", statement)
                for _ in range(2):
                    self.assertIn(reason, self.bake(succeeds=False))


unittest.main()
