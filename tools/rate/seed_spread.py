#!/usr/bin/env python3
"""Rates levels with several seeds and prints how far the hardest move's figure moves.

A rating shown to a level maker must not depend on the draw: the seed only picks which
guards' draws and timing errors the tries get. For each level this prints the hardest
move's success on every seed and their spread (largest less smallest), and names the
levels whose spread is over 0.05, or that are rated 0 on one seed and over 0.02 on
another. Exits 1 when a level does so (or cannot be rated), 0 otherwise.

usage: tools/rate/seed_spread.py --rater build/tools/rate/zorblax-rate [--level-dir data]
           [--levels 1-80] [--seeds 1-5] [--jobs 2] [--time-limit 90] [-- RATER ARGS...]
Arguments after "--" go to every rating (e.g. "-- --sigma 4").
"""
import argparse
import concurrent.futures
import json
import subprocess
import sys
import time
from pathlib import Path

MOST_SPREAD = 0.05    # hardest-move figures of one level on different seeds differ by no more
NEVER_ZERO_ABOVE = 0.02  # a level rated 0 on one seed may not rate above this on another


def number_list(text):
    numbers = []
    for part in text.split(","):
        if "-" in part:
            first, last = part.split("-", 1)
            numbers.extend(range(int(first), int(last) + 1))
        elif part:
            numbers.append(int(part))
    return numbers


def rate(rater, level_dir, level, seed, time_limit, extra):
    command = [rater, "--level-dir", level_dir, "--level", str(level), "--seed", str(seed),
               "--time-limit", str(time_limit), "--threads", "1", *extra]
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        reason = done.stderr.strip().splitlines()[-1] if done.stderr.strip() else f"status {done.returncode}"
        return None, reason
    return json.loads(done.stdout)["hardest_success"], None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rater", required=True)
    parser.add_argument("--level-dir", default=str(Path(__file__).resolve().parents[2] / "data"))
    parser.add_argument("--levels", default="1-80")
    parser.add_argument("--seeds", default="1-5")
    parser.add_argument("--jobs", type=int, default=2, help="ratings at once (each on one thread)")
    parser.add_argument("--time-limit", type=float, default=90)
    parser.add_argument("extra", nargs="*", help="arguments after -- go to the rater")
    args = parser.parse_args()
    levels, seeds = number_list(args.levels), number_list(args.seeds)
    if not levels or not seeds:
        print("seed_spread: no levels or no seeds", file=sys.stderr)
        return 2

    began = time.perf_counter()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(args.jobs, 1)) as pool:
        # the largest levels first, so that the quick ones fill the end of the run
        jobs = {(level, seed): pool.submit(rate, args.rater, args.level_dir, level, seed, args.time_limit, args.extra)
                for level in sorted(levels, reverse=True) for seed in seeds}
    seconds = time.perf_counter() - began

    print(f"{'level':>5}  " + "  ".join(f"seed {s:<3}" for s in seeds) + "  spread")
    unstable, unrated, spreads = [], [], []
    for level in levels:
        figures = [jobs[(level, seed)].result() for seed in seeds]
        cells = [f"{value:8.3f}" if value is not None else f"{'-':>8}" for value, _ in figures]
        if any(value is None for value, _ in figures):
            unrated.append((level, next(why for value, why in figures if value is None)))
            print(f"{level:>5}  " + "  ".join(cells) + "  not rated")
            continue
        values = [value for value, _ in figures]
        spread = max(values) - min(values)
        spreads.append(spread)
        bad = spread > MOST_SPREAD or (min(values) == 0 and max(values) > NEVER_ZERO_ABOVE)
        if bad:
            unstable.append(level)
        print(f"{level:>5}  " + "  ".join(cells) + f"  {spread:6.3f}" + ("  UNSTEADY" if bad else ""))

    print()
    print(f"levels: {len(levels)}, seeds: {len(seeds)}, {len(levels) * len(seeds)} ratings in {seconds:.1f} s "
          f"with {args.jobs} at once")
    if spreads:
        print(f"largest spread: {max(spreads):.3f}; median spread: {sorted(spreads)[len(spreads) // 2]:.3f}")
    if unrated:
        print("not rated: " + "; ".join(f"level {level}: {why}" for level, why in unrated))
    if unstable:
        print(f"spread over {MOST_SPREAD} (or 0 on one seed and over {NEVER_ZERO_ABOVE} on another): "
              + " ".join(map(str, unstable)))
    else:
        print(f"every level's spread is within {MOST_SPREAD}")
    return 1 if unstable or unrated else 0


if __name__ == "__main__":
    sys.exit(main())
