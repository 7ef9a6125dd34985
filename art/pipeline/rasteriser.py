"""Hands drawings to tools/baker, which turns them into PNG files on all cores."""

import subprocess

from art.pipeline.outputs import BadSource

PROGRAM = "tumblewheels-baker"


def rasterise(drawings, build_folder):
    """The drawings' paths are relative to the build folder, and their folders must exist."""
    jobs = bytearray()
    for drawing in drawings:
        document = drawing.document.encode()
        jobs += f"{drawing.source}\n{len(drawing.files)} {len(document)}\n".encode()
        jobs += "".join(f"{width} {height} {path}\n" for path, width, height in drawing.files).encode()
        jobs += document
    if not jobs:
        return
    program = build_folder / PROGRAM
    if not program.exists():
        raise BadSource(f"{program} is missing: build the CMake target 'baker' first")
    result = subprocess.run([program], input=jobs, cwd=build_folder, stderr=subprocess.PIPE)
    if result.returncode != 0:
        raise BadSource(result.stderr.decode().strip() or f"{PROGRAM} ended with code {result.returncode}")
