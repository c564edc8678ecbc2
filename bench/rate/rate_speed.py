#!/usr/bin/env python3
"""Rates levels with two zorblax-rate binaries side by side and compares their speed.

The two raters take turns level by level, one process at a time, so that both see the
same load on a shared machine. Prints each level's time with both, the median of each,
their ratio, and whether every rating is the same (every key the old rater prints has the same
value in the new one's line).

usage: bench/rate/rate_speed.py --old OLD_RATER --new NEW_RATER [--levels 1,5,9-12]
                                [--level-dir data] [--time-limit 600] [--repeats 1]
"""
import argparse
import json
import resource
import statistics
import subprocess
import sys
import time
from pathlib import Path


def level_list(text, level_dir):
    if text is None:
        found = []
        for path in Path(level_dir).glob("lvl*.txt"):
            number = path.stem[3:]
            if number.isdigit():
                found.append(int(number))
        return sorted(found)
    levels = []
    for part in text.split(","):
        if "-" in part:
            first, last = part.split("-", 1)
            levels.extend(range(int(first), int(last) + 1))
        elif part:
            levels.append(int(part))
    return levels


def same_rating(old, new):
    """Whether two raters' lines give the same rating: every key the old one prints has the
    same text in the new one's line (a newer rater may print more)."""
    if old.startswith("NOT RATED") or new.startswith("NOT RATED"):
        return False
    try:
        old_keys, new_keys = json.loads(old), json.loads(new)
    except ValueError:
        return False
    return all(key in new_keys and new_keys[key] == value for key, value in old_keys.items())


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def rate(rater, level_dir, level, time_limit):
    """Wall-clock seconds, CPU seconds and the output line of one rating."""
    began, cpu_began = time.perf_counter(), children_cpu()
    done = subprocess.run([rater, "--level-dir", level_dir, "--level", str(level), "--time-limit", str(time_limit)],
                          capture_output=True, text=True)
    seconds, cpu = time.perf_counter() - began, children_cpu() - cpu_began
    line = done.stdout if done.returncode == 0 else "NOT RATED: " + done.stderr.strip().splitlines()[-1:][0] \
        if done.stderr.strip() else f"NOT RATED (status {done.returncode})"
    return seconds, cpu, line


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--old", required=True, help="today's rater")
    parser.add_argument("--new", required=True, help="the rater to compare with it")
    parser.add_argument("--levels", help="levels to rate, e.g. 1,5,9-12 (default: every lvlN.txt in the level dir)")
    parser.add_argument("--level-dir", default=str(Path(__file__).resolve().parents[2] / "data"))
    # generous, as in rate_all.sh: a rating must end by its budget of rests, never by the clock
    parser.add_argument("--time-limit", type=float, default=600)
    parser.add_argument("--repeats", type=int, default=1, help="ratings of each level by each rater")
    args = parser.parse_args()

    levels = level_list(args.levels, args.level_dir)
    if not levels:
        print("rate_speed: no levels to rate", file=sys.stderr)
        return 2
    for rater in (args.old, args.new):
        if not Path(rater).is_file():
            print(f"rate_speed: no rater at {rater}", file=sys.stderr)
            return 2

    old_times, new_times, old_cpus, new_cpus, differing = [], [], [], [], []
    print(f"{'level':>5}  {'old s':>8}  {'new s':>8}  {'old/new':>7}  {'old cpu':>8}  {'new cpu':>8}  {'old/new':>7}  same")
    for level in levels:
        old_best = new_best = old_cpu = new_cpu = None
        same = True
        for repeat in range(args.repeats):
            # alternate which goes first, so neither always meets the other's caches
            order = [("old", args.old), ("new", args.new)]
            if (level + repeat) % 2:
                order.reverse()
            lines = {}
            for name, rater in order:
                seconds, cpu, lines[name] = rate(rater, args.level_dir, level, args.time_limit)
                if name == "old":
                    old_best = seconds if old_best is None else min(old_best, seconds)
                    old_cpu = cpu if old_cpu is None else min(old_cpu, cpu)
                else:
                    new_best = seconds if new_best is None else min(new_best, seconds)
                    new_cpu = cpu if new_cpu is None else min(new_cpu, cpu)
            same = same and same_rating(lines["old"], lines["new"])
        old_times.append(old_best)
        new_times.append(new_best)
        old_cpus.append(old_cpu)
        new_cpus.append(new_cpu)
        if not same:
            differing.append(level)
        print(f"{level:>5}  {old_best:8.2f}  {new_best:8.2f}  {old_best / new_best:7.2f}  {old_cpu:8.2f}  {new_cpu:8.2f}"
              f"  {old_cpu / max(new_cpu, 1e-9):7.2f}  {'yes' if same else 'NO'}", flush=True)

    old_median = statistics.median(old_times)
    new_median = statistics.median(new_times)
    print()
    print(f"levels rated: {len(levels)}")
    print(f"median rating time: old {old_median:.3f} s, new {new_median:.3f} s, ratio {old_median / new_median:.2f}")
    old_cpu_median, new_cpu_median = statistics.median(old_cpus), statistics.median(new_cpus)
    print(f"median CPU time:    old {old_cpu_median:.3f} s, new {new_cpu_median:.3f} s, "
          f"ratio {old_cpu_median / new_cpu_median:.2f}")
    print(f"total rating time:  old {sum(old_times):.1f} s, new {sum(new_times):.1f} s, "
          f"ratio {sum(old_times) / sum(new_times):.2f}")
    if differing:
        print(f"ratings differ (or a level was not rated) for levels: {' '.join(map(str, differing))}")
        return 1
    print("every JSON line is the same")
    return 0


if __name__ == "__main__":
    sys.exit(main())
