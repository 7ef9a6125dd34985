"""Every sound of the score files beside this one, played by tools/synth."""

import re
import subprocess
from functools import partial
from pathlib import Path

from art.pipeline.families import ART
from art.pipeline.outputs import BadSource, digest_of

SCORES = Path(__file__).parent
INSTRUMENTS = SCORES / "instruments.score"
SYNTH_SOURCES = ART.parent / "tools/synth"


def bake(out):
    synth = out.tool("tumblewheels-synth")
    shared = digest_of(INSTRUMENTS, *sorted(SYNTH_SOURCES.iterdir()))
    for score in sorted(SCORES.glob("*.score")):
        for name in re.findall(r"^sound +(\S+)", score.read_text(encoding="utf-8"), re.M):
            if not name.endswith((".mp3", ".wav")):
                raise BadSource(f"{score}: {name} must be an .mp3 or a .wav file")
            out.made(f"assets/audios/{name}", partial(_play, synth, score, name), score, shared)


def _play(synth, score, name, target):
    if not synth.exists():
        raise BadSource(f"{synth} is missing: build the CMake target 'synth' first")
    result = subprocess.run([synth, name, target, INSTRUMENTS, score], stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        raise BadSource(f"{name}: {result.stderr.strip()}")
