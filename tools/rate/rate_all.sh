#!/usr/bin/env bash
# Rates every level in data/ with zorblax-rate, two at a time, writes the ratings to
# data/ratings.jsonl (one JSON line per level), prints how the difficulty curve meets
# its targets and the time taken, and redraws docs/difficulty.png.
#
# usage: tools/rate/rate_all.sh [BUILD_DIR]
#   Without BUILD_DIR it builds the rater itself in ./build-rate, fully optimised
#   (Release, link-time optimisation: the game's collision tests are the rater's inner
#   loop, and inlining them across libraries saves about a fifth of the time). The
#   ratings are the same from any build.
#   RATE_JOBS        levels rated at once (default 2)
#   RATE_THREADS     threads each rating uses (default: the cores shared among the jobs)
#   RATE_TIME_LIMIT  seconds allowed per level (default 90: the largest levels need about
#                    50 s; the rater hurries by the clock only at three quarters of its limit,
#                    and with room to spare every rating ends by its budget of rests, the
#                    same however busy the machine is)
# A level that cannot be rated is reported and makes the script exit with status 1;
# the ratings file is then left as it was.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
if [[ $# -ge 1 ]]; then
    build=$(cd "$1" && pwd)
else
    build="$root/build-rate"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON \
        -DZORBLAX_BENCH=OFF >/dev/null
    cmake --build "$build" --target zorblax-rate zorblax-difficulty-chart >/dev/null
fi
rate="$build/tools/rate/zorblax-rate"
chart="$build/tools/rate/zorblax-difficulty-chart"
jobs="${RATE_JOBS:-2}"
threads="${RATE_THREADS:-$(( $(nproc) / jobs > 0 ? $(nproc) / jobs : 1 ))}"
limit="${RATE_TIME_LIMIT:-90}"
if [[ ! -x "$rate" ]]; then
    echo "rate_all: no zorblax-rate at $rate; build the zorblax-rate target first" >&2
    exit 2
fi
data="$root/data"
levels=$(find "$data" -maxdepth 1 -name 'lvl*.txt' -printf '%f\n' | sed -n 's/^lvl\([0-9][0-9]*\)\.txt$/\1/p' | sort -n)
if [[ -z "$levels" ]]; then
    echo "rate_all: no level files in $data" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export rate data work limit threads

rate_one() {
    local n=$1 start end
    start=$(date +%s.%N)
    if "$rate" --level-dir "$data" --level "$n" --time-limit "$limit" --threads "$threads" >"$work/$n.json" 2>"$work/$n.err"; then
        end=$(date +%s.%N)
        awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f\n", e - s }' >"$work/$n.time"
    else
        end=$(date +%s.%N)
        awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f\n", e - s }' >"$work/$n.time"
        rm -f "$work/$n.json"
    fi
}
export -f rate_one

all_start=$(date +%s.%N)
# the last levels take longest to rate: starting them first leaves the quick ones to
# fill the end of the run, so neither core waits long for the other
printf '%s\n' $levels | sort -rn | xargs -P "$jobs" -I{} bash -c 'rate_one {}'
all_end=$(date +%s.%N)

failed=()
for n in $levels; do
    if [[ -s "$work/$n.json" ]]; then
        printf 'level %2d  %7.2f s  %s' "$n" "$(cat "$work/$n.time")" "$(cat "$work/$n.json")"
        echo
    else
        echo "level $n  $(cat "$work/$n.time") s  NOT RATED: $(tail -n 1 "$work/$n.err")"
        failed+=("$n")
    fi
done
if ((${#failed[@]} > 0)); then
    echo "not rated: ${failed[*]}" >&2
    exit 1
fi

for n in $levels; do cat "$work/$n.json"; done >"$data/ratings.jsonl"
echo
status=0
python3 "$root/tools/rate/curve_figures.py" "$data/ratings.jsonl" "$work" $levels || status=$?
awk -v s="$all_start" -v e="$all_end" -v j="$jobs" 'BEGIN { printf "whole rating: %.1f s with %d levels at once\n", e - s, j }'

if [[ -x "$chart" ]]; then
    QT_QPA_PLATFORM=offscreen "$chart" --ratings "$data/ratings.jsonl" --out "$root/docs/difficulty.png"
    echo "wrote docs/difficulty.png"
else
    echo "rate_all: no zorblax-difficulty-chart at $chart: the picture is not redrawn" >&2
fi
exit "$status"
