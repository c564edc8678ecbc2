#!/usr/bin/env python3
"""Prints how the levels' ratings meet the difficulty curve's targets.

    curve_figures.py RATINGS.jsonl [--profile NAME] [TIMES_DIR LEVEL ...]

RATINGS.jsonl holds zorblax-rate lines, one per level and kind of player: the lines
without a "profile" key are the default model's, the others name their profile. The
figures are those of the lines of --profile NAME, or of the default model's without it;
each kind has its own targets. With TIMES_DIR, the file TIMES_DIR/N.time gives the
seconds level N took to rate, and the slowest is named. Exits 1 when a target is missed.
"""

import json
import pathlib
import statistics
import sys

TIERS = [("easy", 1, 24), ("hard", 25, 49), ("insane", 50, 74), ("give up now", 75, 80)]
EASY_HARDEST = 0.8      # every easy level's hardest move succeeds at least this often
EASY_LIVES = 0.5        # and costs at most this many lives in all


class Targets:
    def __init__(self, easy_fair, any_hardest, spearman):
        self.easy_fair = easy_fair      # every easy level fair (EASY_HARDEST, EASY_LIVES)
        self.any_hardest = any_hardest  # no move anywhere is harder than this
        self.spearman = spearman        # Spearman(level, score) at least this


# The default model, a practised player going on the tick, was tuned to the first three;
# a casual player must find the easy levels fair, and a skilled one no move all but
# impossible; at both the score rises with the level.
TARGETS = {
    None: Targets(easy_fair=True, any_hardest=0.02, spearman=0.8),
    "skilled": Targets(easy_fair=False, any_hardest=0.05, spearman=0.9),
    "casual": Targets(easy_fair=True, any_hardest=0.0, spearman=0.9),
}


def ranks(values):
    order = sorted(range(len(values)), key=lambda i: values[i])
    r = [0.0] * len(values)
    i = 0
    while i < len(order):
        j = i
        while j + 1 < len(order) and values[order[j + 1]] == values[order[i]]:
            j += 1
        for k in range(i, j + 1):
            r[order[k]] = (i + j) / 2 + 1      # ties share their mean rank
        i = j + 1
    return r


def spearman(xs, ys):
    rx, ry = ranks(xs), ranks(ys)
    mx, my = statistics.fmean(rx), statistics.fmean(ry)
    cov = sum((a - mx) * (b - my) for a, b in zip(rx, ry))
    sx = sum((a - mx) ** 2 for a in rx) ** 0.5
    sy = sum((b - my) ** 2 for b in ry) ** 0.5
    return cov / (sx * sy) if sx and sy else 0.0


def main():
    args = sys.argv[1:]
    profile = None
    if len(args) >= 3 and args[1] == "--profile":
        profile = args[2]
        del args[1:3]
    if profile not in TARGETS:
        print(f"curve_figures: no profile {profile!r}", file=sys.stderr)
        return 2
    targets = TARGETS[profile]
    ratings = [r for r in (json.loads(line) for line in pathlib.Path(args[0]).read_text().splitlines() if line.strip())
               if r.get("profile") == profile]
    if not ratings:
        print(f"curve_figures: no ratings for {profile or 'the default model'} in {args[0]}", file=sys.stderr)
        return 2
    by_level = {r["level"]: r for r in ratings}
    ok = True
    print(f"ratings: {profile or 'default model'}")

    medians = []
    for name, lo, hi in TIERS:
        scores = [by_level[n]["score"] for n in range(lo, hi + 1) if n in by_level]
        med = statistics.median(scores) if scores else float("nan")
        medians.append(med)
        print(f"median score, {name} ({lo}-{hi}): {med:.3f}")
    rising = all(a < b for a, b in zip(medians, medians[1:]))
    ok &= rising
    print(f"tier medians rise strictly: {'yes' if rising else 'NO'}")

    levels = sorted(by_level)
    rho = spearman(levels, [by_level[n]["score"] for n in levels])
    ok &= rho >= targets.spearman
    print(f"Spearman(level, score): {rho:.3f} (target {targets.spearman})")

    unfair = [n for n in range(1, 25) if n in by_level and
              (by_level[n]["hardest_success"] < EASY_HARDEST or by_level[n]["expected_lives"] > EASY_LIVES)]
    easy = [by_level[n] for n in range(1, 25) if n in by_level]
    if easy:
        print(f"easy levels: lowest hardest_success {min(r['hardest_success'] for r in easy):.3f} "
              f"(target {EASY_HARDEST}), most expected_lives {max(r['expected_lives'] for r in easy):.3f} "
              f"(target {EASY_LIVES}); outside: {unfair or 'none'}{'' if targets.easy_fair else ' (not a target here)'}")
    if targets.easy_fair:
        ok &= not unfair

    worst = min(ratings, key=lambda r: r["hardest_success"])
    below = [r["level"] for r in ratings if r["hardest_success"] < targets.any_hardest]
    print(f"lowest hardest_success: {worst['hardest_success']:.3f} (level {worst['level']}; "
          f"target {targets.any_hardest}); below: {below or 'none'}")
    ok &= not below

    if len(args) > 1:
        times = {}
        for n in args[2:]:
            path = pathlib.Path(args[1]) / f"{n}.time"
            if path.exists():
                times[int(n)] = float(path.read_text())
        if times:
            slow = max(times, key=times.get)
            print(f"slowest level to rate: {slow}, {times[slow]:.1f} s")
    print("all targets met" if ok else "targets NOT met")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
