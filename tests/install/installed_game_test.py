"""Installs the game into a new prefix, moves the prefix elsewhere, and plays the game from there.

usage: installed_game_test.py CMAKE BUILD_FOLDER GAME_ID
"""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

CMAKE, BUILD, GAME_ID = sys.argv[1], Path(sys.argv[2]), sys.argv[3]
ICON_SIZES = (48, 64, 128, 256, 512)
TO_HOME = "until scene app.ui.scene_home\n"


def png_size(file):
    with open(file, "rb") as png:
        return struct.unpack(">II", png.read(24)[16:24])


def snapshot(folder):
    """Every path under the folder, with each file's size and time of change."""
    return {path: (path.stat().st_size, path.stat().st_mtime_ns) if path.is_file() else "folder"
            for path in folder.rglob("*")}


class InstalledGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = Path(tempfile.mkdtemp(prefix="tumblewheels-install-"))
        first = cls.scratch / "first"
        for component in ((), ("--component", "driver")):
            subprocess.run([CMAKE, "--install", BUILD, "--prefix", first, *component], check=True,
                           stdout=subprocess.DEVNULL)
        # So that nothing can find its way by where it was installed.
        cls.prefix = first.rename(cls.scratch / "prefix")
        cls.home = cls.scratch / "home"
        cls.home.mkdir()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def test_lays_out_the_program_its_resources_and_what_the_desktop_reads(self):
        share = self.prefix / "share"
        for file in (self.prefix / "bin/tumblewheels", share / f"applications/{GAME_ID}.desktop",
                     share / f"metainfo/{GAME_ID}.metainfo.xml", share / "games/tumblewheels/assets/image_info.json"):
            self.assertTrue(file.is_file(), file)
        for size in ICON_SIZES:
            self.assertEqual(png_size(share / f"icons/hicolor/{size}x{size}/apps/{GAME_ID}.png"), (size, size))

        # The resources lie as in the build folder, and the desktop's icons in its icon theme.
        entries = json.loads((BUILD / "baked.json").read_text())["entries"].values()
        missing = [name for entry in entries for name in entry["files"]
                   if not (share / ("" if name.startswith("icons/") else "games/tumblewheels") / name).is_file()]
        self.assertEqual(missing, [])

    def test_metadata_names_the_version_that_is_installed(self):
        said = subprocess.run([self.prefix / "bin/tumblewheels", "--version"], check=True, capture_output=True,
                              text=True, cwd=self.scratch).stdout
        releases = ElementTree.parse(self.prefix / f"share/metainfo/{GAME_ID}.metainfo.xml").find("releases")
        self.assertEqual(said, f"Tumblewheels {releases[0].get('version')}\n")

    def test_plays_to_home_writing_only_into_its_own_folders(self):
        data, xdg_data, xdg_cache = self.scratch / "data", self.scratch / "xdg-data", self.scratch / "xdg-cache"
        cases = (
            (["--data", str(data)], {}, [data]),
            ([], {}, [self.home / ".local/share/tumblewheels", self.home / ".cache/tumblewheels"]),
            ([], {"XDG_DATA_HOME": str(xdg_data), "XDG_CACHE_HOME": str(xdg_cache)},
             [xdg_data / "tumblewheels", xdg_cache / "tumblewheels"]),
        )
        for arguments, variables, own_folders in cases:
            with self.subTest(arguments=arguments, variables=variables):
                changed = self.play(arguments, variables)
                self.assertTrue(changed)
                # The folders on the way to its own may be made too.
                strays = [path for path in changed
                          if not any(path.is_relative_to(own) or own.is_relative_to(path) for own in own_folders)]
                self.assertEqual(strays, [])

    def play(self, arguments, variables):
        """Plays from the home folder, and returns the paths under the scratch folder that changed."""
        environment = {name: value for name, value in os.environ.items() if not name.startswith("XDG_")}
        # The GL driver's shader cache is the system's, not the game's, and would go to the real home folder.
        environment.update(HOME=str(self.home), MESA_SHADER_CACHE_DISABLE="true", **variables)
        before = snapshot(self.scratch)
        played = subprocess.run([self.prefix / "bin/tumblewheels-drive", *arguments, "-"], input=TO_HOME, text=True,
                                capture_output=True, env=environment, cwd=self.home)
        self.assertEqual(played.returncode, 0, played.stderr)
        after = snapshot(self.scratch)
        return [path for path in after.keys() | before.keys() if after.get(path) != before.get(path)]


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
