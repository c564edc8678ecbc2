#!/usr/bin/env bash
# Rates each held-out level (tests/rate/held_out) with zorblax-rate and scores the
# person's route given beside it with --score-route, and prints one table: the rater's
# figures, the route's, and whether the rater's easiest route rates at least as well
# (by score, lower is easier; and by its hardest move, higher is easier).
#
# usage: tools/rate/held_out.sh [BUILD_DIR]
#   BUILD_DIR  a build tree with zorblax-rate built (default: build)
#   RATE_TIME_LIMIT  seconds allowed per level (default 90)
#   RATE_PROFILE     a kind of player to rate for, both the rater and the routes
#                    (zorblax-rate --profile; default none: the shipped ratings' model)
# The levels are for judging the rating only: nothing may be tuned on them.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rate="$build/tools/rate/zorblax-rate"
limit="${RATE_TIME_LIMIT:-90}"
profile=()
if [[ -n "${RATE_PROFILE:-}" ]]; then
    profile=(--profile "$RATE_PROFILE")
fi
levels_dir="$root/tests/rate/held_out"
if [[ ! -x "$rate" ]]; then
    echo "held_out: no zorblax-rate at $rate; build the zorblax-rate target first" >&2
    exit 2
fi
levels=$(find "$levels_dir" -maxdepth 1 -name 'lvl*.txt' -printf '%f\n' | sed -n 's/^lvl\([0-9][0-9]*\)\.txt$/\1/p' | sort -n)
if [[ -z "$levels" ]]; then
    echo "held_out: no level files in $levels_dir" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for n in $levels; do
    "$rate" --level-dir "$levels_dir" --level "$n" --time-limit "$limit" "${profile[@]}" \
        >"$work/$n.rater" 2>"$work/$n.rater.err" || true
    if [[ -f "$levels_dir/route$n.txt" ]]; then
        "$rate" --level-dir "$levels_dir" --level "$n" --score-route "$levels_dir/route$n.txt" "${profile[@]}" \
            >"$work/$n.route" 2>"$work/$n.route.err" || true
    else
        : >"$work/$n.route"
        echo "no route$n.txt" >"$work/$n.route.err"
    fi
done

python3 - "$work" $levels <<'PY'
import json, os, sys

work, levels = sys.argv[1], sys.argv[2:]

def figures(n, who):
    path = os.path.join(work, f"{n}.{who}")
    if os.path.getsize(path) > 0:
        return json.loads(open(path).read()), None
    lines = open(path + ".err").read().strip().splitlines()
    return None, lines[-1] if lines else "no answer"

def cells(r):
    return f"{r['score']:>7.3f} {r['hardest_success']:>6.3f} {r['expected_lives']:>6.3f}"

print(f"{'level':>5} | {'rater: score hardest lives':>27} | {'route: score hardest lives':>27} | by score | by hardest")
worse = 0
problems = []
for n in levels:
    rater, rater_err = figures(n, "rater")
    route, route_err = figures(n, "route")
    left = cells(rater) if rater else f"{'not rated':>27}"
    right = cells(route) if route else f"{'not scored':>27}"
    if rater and route:
        by_score = "yes" if rater["score"] <= route["score"] else "NO"
        by_hardest = "yes" if rater["hardest_success"] >= route["hardest_success"] else "NO"
        worse += by_score == "NO" or by_hardest == "NO"
    else:
        by_score = by_hardest = "-"
    print(f"{n:>5} | {left:>27} | {right:>27} | {by_score:>8} | {by_hardest:>10}")
    if rater_err:
        problems.append(f"level {n}: rater: {rater_err}")
    if route_err:
        problems.append(f"level {n}: route: {route_err}")
print(f"\nlevels where the given route rates better than the rater's on either count: {worse} of {len(levels)}")
for p in problems:
    print(p)
PY
