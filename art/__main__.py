"""python3 -m art bake | sheet | list | levels, run from the top of the repository."""

import argparse
import sys
import time
from pathlib import Path

from art.kit import palette
from art.pipeline import families
from art.pipeline.baking import bake_into
from art.pipeline.contact_sheet import make_sheets
from art.pipeline.outputs import BadSource


def run_bake(options):
    start = time.monotonic()
    if count := bake_into(options.build.resolve(), options.families):
        print(f"Baked {count} assets in {time.monotonic() - start:.1f} s")


def run_sheet(options):
    prefixes = options.families or sorted({name.partition(".")[0] for name in families.find()})
    for prefix in prefixes:
        for page in make_sheets(options.build.resolve(), prefix, options.match, options.cell, options.background):
            print(page)


def run_list(options):
    print("\n".join(families.find(options.families)))


def run_levels(options):
    # Imported here, so that the other commands work while the road's sources are broken.
    from art.road.overview import draw_overviews
    from art.road.reader import read_levels
    from art.road.script import write_script

    levels = {level.name: level for level in read_levels()}
    if unknown := [name for name in options.levels if name not in levels]:
        raise BadSource(f"there is no level '{unknown[0]}'")
    chosen = [levels[name] for name in options.levels or levels]
    if options.scripts:
        print(*map(write_script, chosen), sep="\n")
    else:
        print(*draw_overviews(chosen, options.build.resolve(), options.bodies, options.span), sep="\n")


def parse_options():
    parser = argparse.ArgumentParser(prog="python3 -m art")
    commands = parser.add_subparsers(required=True)

    def command(name, run, summary, subjects="families", meaning="dotted families or folders of them"):
        sub = commands.add_parser(name, help=summary)
        sub.add_argument(subjects, nargs="*", help=f"{meaning} (default: all)")
        sub.add_argument("--build", type=Path, default=families.ART.parent / "build/dev", help="the build folder")
        sub.set_defaults(run=run)
        return sub

    command("bake", run_bake, "bake what has changed into the build folder")
    command("list", run_list, "name the families")
    sheet = command("sheet", run_sheet, "draw labelled contact sheets into the build folder's sheets/")
    sheet.add_argument("--match", default="", help="only the paths that hold this regular expression")
    sheet.add_argument("--cell", type=int, default=240, help="pixels for each picture")
    sheet.add_argument("--background", default=palette.SKY)
    levels = command("levels", run_levels, "draw levels into the build folder's sheets/", "levels", "their numbers")
    levels.add_argument("--bodies", action="store_true", help="outline what the car can touch")
    levels.add_argument("--span", type=int, nargs=2, metavar=("LEFT", "RIGHT"), help="only this part, enlarged")
    levels.add_argument("--scripts", action="store_true", help="write the driver scripts that win them instead")
    return parser.parse_args()


if __name__ == "__main__":
    try:
        chosen = parse_options()
        chosen.run(chosen)
    except BadSource as error:
        sys.exit(f"art: {error}")
