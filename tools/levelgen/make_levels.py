#!/usr/bin/env python3
"""Writes data/lvl1.txt .. data/lvlN.txt from the level designs in this folder.

    tools/levelgen/make_levels.py [--out DIR] [--check] [LEVEL ...]

With --check nothing is written: the designs are only checked for problems.
"""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import easy  # noqa: E402
import hard  # noqa: E402
import insane  # noqa: E402
import give_up  # noqa: E402

TIERS = [easy, hard, insane, give_up]

# The order the levels are played in, by design number: easiest for a person first, as
# tools/rate/rate_all.sh rated them, except that the first steps stay first. Design N is
# written as level SHIPPED.index(N) + 1. The designs keep the numbers they were drawn
# with, in the tier they were drawn for.
SHIPPED = [
    1, 8, 38, 11, 59, 43, 6, 5, 16, 39,
    4, 20, 15, 2, 7, 13, 12, 14, 3, 21,
    27, 34, 36, 42, 9, 63, 48, 29, 17, 18,
    72, 57, 45, 73, 53, 24, 30, 44, 35, 26,
    58, 41, 23, 47, 25, 19, 31, 62, 54, 74,
    40, 46, 49, 50, 22, 28, 78, 77, 10, 60,
    52, 71, 61, 79, 75, 33, 68, 66, 65, 32,
    70, 80, 67, 51, 55, 69, 37, 64, 76, 56,
]


def all_designs():
    """{design number: builder} from every tier module, each defining level_N functions."""
    found = {}
    for module in TIERS:
        for name in dir(module):
            if name.startswith("level_") and name[6:].isdigit():
                number = int(name[6:])
                assert number not in found, f"level {number} defined twice"
                found[number] = getattr(module, name)
    return dict(sorted(found.items()))


def all_levels():
    """{level number as shipped: builder}."""
    designs = all_designs()
    assert sorted(SHIPPED) == sorted(designs), "every design is shipped once"
    return {number: designs[design] for number, design in enumerate(SHIPPED, start=1)}


def main():
    repo = pathlib.Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=pathlib.Path, default=repo / "data")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("levels", nargs="*", type=int)
    args = parser.parse_args()

    levels = all_levels()
    wanted = args.levels or list(levels)
    bad = False
    for number in wanted:
        if number not in levels:
            print(f"level {number}: no design", file=sys.stderr)
            bad = True
            continue
        lv = levels[number]()
        for problem in lv.problems():
            print(f"level {number} ({lv.name}): {problem}", file=sys.stderr)
            bad = True
        if not args.check:
            args.out.mkdir(parents=True, exist_ok=True)
            (args.out / f"lvl{number}.txt").write_text(lv.text(), encoding="latin-1")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
