#!/usr/bin/env python3
"""Puts the shipped levels in the order of their rating for a person, easiest first.

    tools/levelgen/order_by_rating.py [--dry-run]

Reads data/ratings.jsonl (one zorblax-rate line per shipped level, as
tools/rate/rate_all.sh writes it) and sorts the designs by score (the first steps stay
first; equal scores keep their order). The easy tier takes the gentlest levels that are
fair to a person (a hardest move that succeeds 8 times in 10, at most half a life lost
on the way): a level with a low score but one nasty move waits for the hard tier. Then
it writes SHIPPED in make_levels.py anew and renumbers data/lvlN.txt,
tests/solutions/lvlN.txt and the ratings to match. With --dry-run it only prints the
new order.
"""

import argparse
import json
import pathlib
import re
import sys

sys.dont_write_bytecode = True
HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_levels  # noqa: E402

FIRST_STEPS = 1  # the design that teaches running and jumping opens the game
EASY_LEVELS = 24  # levels 1 to 24 make the easy tier
FAIR_HARDEST_SUCCESS = 0.8  # an easy level's hardest move succeeds at least this often
FAIR_EXPECTED_LIVES = 0.5  # and a person expects to lose at most this many lives on it


def is_fair(rating):
    return rating["hardest_success"] >= FAIR_HARDEST_SUCCESS and rating["expected_lives"] <= FAIR_EXPECTED_LIVES


def playing_order(shipped, by_design):
    """Design numbers from level 1 on: the gentlest fair levels first, then the rest by score."""
    by_score = sorted(shipped, key=lambda d: (d != FIRST_STEPS, by_design[d]["score"], shipped.index(d)))
    easy = [d for d in by_score if d == FIRST_STEPS or is_fair(by_design[d])][:EASY_LEVELS]
    if len(easy) < EASY_LEVELS:  # too few fair levels: the gentlest of the others fill the tier
        easy += [d for d in by_score if d not in easy][:EASY_LEVELS - len(easy)]
        easy.sort(key=by_score.index)
    return easy + [d for d in by_score if d not in easy]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dry-run", action="store_true")
    args = parser.parse_args()
    repo = HERE.parents[1]
    ratings_path = repo / "data" / "ratings.jsonl"
    ratings = {}
    for line in ratings_path.read_text().splitlines():
        if line.strip():
            r = json.loads(line)
            if "profile" not in r:  # the levels are ordered by the default model's scores
                ratings[r["level"]] = r
    shipped = make_levels.SHIPPED
    missing = [n for n in range(1, len(shipped) + 1) if n not in ratings]
    if missing:
        print(f"no rating for levels {missing}: rate them first", file=sys.stderr)
        return 1

    by_design = {design: ratings[number] for number, design in enumerate(shipped, start=1)}
    order = playing_order(shipped, by_design)
    print("new order of designs:", order)
    if args.dry_run or order == shipped:
        return 0

    # rename through a second name, so that no file is overwritten before it is moved
    moves = [(shipped.index(d) + 1, n) for n, d in enumerate(order, start=1)]
    for folder in (repo / "data", repo / "tests" / "solutions"):
        for old, new in moves:
            (folder / f"lvl{old}.txt").rename(folder / f"lvl{new}.txt.moving")
        for _, new in moves:
            (folder / f"lvl{new}.txt.moving").rename(folder / f"lvl{new}.txt")
    lines = []
    for n, d in enumerate(order, start=1):
        r = dict(by_design[d])
        r["level"] = n
        lines.append(json.dumps(r))
    ratings_path.write_text("\n".join(lines) + "\n")

    source = HERE / "make_levels.py"
    rows = "\n".join("    " + ", ".join(str(d) for d in order[i:i + 10]) + "," for i in range(0, len(order), 10))
    text, count = re.subn(r"SHIPPED = \[\n.*?\n\]", "SHIPPED = [\n" + rows + "\n]", source.read_text(), flags=re.S)
    if count != 1:
        print("make_levels.py: SHIPPED not found", file=sys.stderr)
        return 1
    source.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
