"""A bake: collect the families' outputs, make those that changed, remove those that are gone."""

import json
import multiprocessing
from concurrent.futures import ProcessPoolExecutor

from art.pipeline import families
from art.pipeline.ledger import Ledger
from art.pipeline.outputs import BadSource, Drawing, digest_of
from art.pipeline.rasteriser import rasterise

IMAGE_TABLE = "assets/image_info.json"
RASTERISER_SOURCES = families.ART.parent / "tools/baker"

# Recipes are often closures, which cannot be sent to another process; forked workers inherit them here.
_inherited_recipes = []


def bake_into(build_folder, prefixes=()):
    """Bakes the families that `prefixes` select, or all of them. Gives the number of outputs made."""
    ledger = Ledger(build_folder)
    stamp = _stamp_of_sources()
    if ledger.stamp == stamp and ledger.is_complete() and (build_folder / IMAGE_TABLE).exists():
        return 0

    entries = {path: entry for path, entry in ledger.entries.items()
               if prefixes and not any(families.belongs(entry["family"], prefix) for prefix in prefixes)}
    changed = {}
    rasteriser = digest_of(*sorted(RASTERISER_SOURCES.glob("*.cpp")))
    for family in families.find(prefixes):
        for path, output in families.collect(family, build_folder).items():
            if path in entries:
                raise BadSource(f"{path} is made by both {entries[path]['family']} and {family}")
            digest = digest_of(output.digest, rasteriser) if isinstance(output.recipe, Drawing) else output.digest
            entries[path] = {"family": family, "digest": digest, "files": output.files, "size": output.size}
            if not ledger.is_current(path, digest):
                changed[path] = output

    # Until they are whole, the changed outputs are on record without a digest, so a failed bake is made up for.
    ledger.stamp = None
    ledger.replace_entries(entries | {path: entries[path] | {"digest": None} for path in changed})
    ledger.save()
    _make(changed, build_folder)
    _write_image_table(entries, build_folder)
    ledger.stamp, ledger.entries = None if prefixes else stamp, entries
    ledger.save()
    return len(changed)


def _stamp_of_sources():
    files = families.source_files() + sorted(RASTERISER_SOURCES.iterdir())
    return digest_of([(str(file), file.stat().st_mtime_ns, file.stat().st_size) for file in files])


def _make(outputs, build_folder):
    drawings = []
    _inherited_recipes.clear()
    for path, output in outputs.items():
        (build_folder / path).parent.mkdir(parents=True, exist_ok=True)
        if isinstance(output.recipe, Drawing):
            drawings.append(output.recipe)
        else:
            _inherited_recipes.append((output.recipe, build_folder / path))
    with ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork")) as pool:
        written = pool.map(_follow_recipe, range(len(_inherited_recipes)))
        rasterise(drawings, build_folder)
        list(written)  # raises what a recipe raised


def _follow_recipe(index):
    write, target = _inherited_recipes[index]
    write(target)
    if not target.exists():
        raise BadSource(f"{target}: its recipe wrote nothing")


def _write_image_table(entries, build_folder):
    rows = (f"{json.dumps(path)}: {json.dumps(entry['size'])}" for path, entry in sorted(entries.items())
            if entry["size"])
    table = build_folder / IMAGE_TABLE
    table.parent.mkdir(parents=True, exist_ok=True)
    table.write_text("{\n" + ",\n".join(rows) + "\n}\n")
