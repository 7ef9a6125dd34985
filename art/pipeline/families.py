"""Finds the families: every module under art/ that defines `bake(out)`."""

import importlib
import re
from pathlib import Path

from art.pipeline.outputs import BadSource, Outputs

ART = Path(__file__).resolve().parent.parent


def source_files():
    return sorted(file for file in ART.rglob("*") if file.is_file() and "__pycache__" not in file.parts)


def find(prefixes=()):
    """Dotted names such as "interface.editor". A prefix selects one family or a whole folder of them.

    Nothing is imported, so one family can be baked while another is broken.
    """
    names = [".".join(file.relative_to(ART).with_suffix("").parts).removesuffix(".__init__")
             for file in source_files()
             if file.suffix == ".py" and re.search(r"^def bake\(out\b", file.read_text(encoding="utf-8"), re.M)]
    for prefix in prefixes:
        if not any(belongs(name, prefix) for name in names):
            raise BadSource(f"there is no family '{prefix}'; there are: {', '.join(names)}")
    return [name for name in names if not prefixes or any(belongs(name, prefix) for prefix in prefixes)]


def belongs(family, prefix):
    return f"{family}.".startswith(f"{prefix}.")


def collect(family, build_folder):
    """The family's outputs by path."""
    out = Outputs(family, build_folder)
    importlib.import_module(f"art.{family}").bake(out)
    return out.by_path
