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
    1, 8, 38, 5, 11, 6, 4, 16, 15, 43,
    59, 12, 2, 13, 7, 9, 27, 3, 39, 42,
    20, 17, 34, 63, 18, 48, 21, 41, 31, 22,
    25, 10, 47, 23, 14, 73, 36, 50, 62, 46,
    58, 19, 29, 54, 70, 67, 37, 40, 72, 55,
    68, 30, 65, 66, 44, 57, 61, 60, 33, 71,
    32, 24, 69, 64, 35, 45, 56, 76, 26, 53,
    52, 75, 51, 28, 79, 78, 49, 80, 74, 77,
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
