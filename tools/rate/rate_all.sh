#!/usr/bin/env bash
# Rates every level in data/ with zorblax-rate, two at a time, for each kind of player:
# the default model, then the skilled and the casual profile. Writes the ratings to
# data/ratings.jsonl (one JSON line per level and kind, the default model's first),
# prints how each kind's difficulty curve meets its targets and the time each kind took,
# and redraws docs/difficulty.png.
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

# rate_one LEVEL KIND: KIND is "default" or a profile's name
rate_one() {
    local n=$1 kind=$2 start end
    local args=()
    [[ "$kind" != default ]] && args=(--profile "$kind")
    start=$(date +%s.%N)
    if ! "$rate" --level-dir "$data" --level "$n" --time-limit "$limit" --threads "$threads" "${args[@]}" \
        >"$work/$kind-$n.json" 2>"$work/$kind-$n.err"; then
        rm -f "$work/$kind-$n.json"
    fi
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f\n", e - s }' >"$work/$kind-$n.time"
}
export -f rate_one

kinds=(default skilled casual)
declare -A seconds
for kind in "${kinds[@]}"; do
    kind_start=$(date +%s.%N)
    # the last levels take longest to rate: starting them first leaves the quick ones to
    # fill the end of the run, so neither core waits long for the other
    printf '%s\n' $levels | sort -rn | xargs -P "$jobs" -I{} bash -c "rate_one {} $kind"
    kind_end=$(date +%s.%N)
    seconds[$kind]=$(awk -v s="$kind_start" -v e="$kind_end" 'BEGIN { printf "%.1f", e - s }')
done

failed=()
for kind in "${kinds[@]}"; do
    for n in $levels; do
        if [[ -s "$work/$kind-$n.json" ]]; then
            printf '%-8s level %2d  %7.2f s  %s' "$kind" "$n" "$(cat "$work/$kind-$n.time")" "$(cat "$work/$kind-$n.json")"
            echo
        else
            echo "$kind level $n  $(cat "$work/$kind-$n.time") s  NOT RATED: $(tail -n 1 "$work/$kind-$n.err")"
            failed+=("$kind $n")
        fi
    done
done
if ((${#failed[@]} > 0)); then
    echo "not rated: ${failed[*]}" >&2
    exit 1
fi

for kind in "${kinds[@]}"; do
    for n in $levels; do cat "$work/$kind-$n.json"; done
done >"$data/ratings.jsonl"
status=0
for kind in "${kinds[@]}"; do
    echo
    profile=()
    [[ "$kind" != default ]] && profile=(--profile "$kind")
    mkdir -p "$work/times-$kind"
    for n in $levels; do cp "$work/$kind-$n.time" "$work/times-$kind/$n.time"; done
    python3 "$root/tools/rate/curve_figures.py" "$data/ratings.jsonl" "${profile[@]}" "$work/times-$kind" $levels ||
        status=$?
done
echo
for kind in "${kinds[@]}"; do echo "whole rating, $kind: ${seconds[$kind]} s with $jobs levels at once"; done
awk -v a="${seconds[skilled]}" -v b="${seconds[casual]}" 'BEGIN { printf "both profiles: %.1f s\n", a + b }'

if [[ -x "$chart" ]]; then
    QT_QPA_PLATFORM=offscreen "$chart" --ratings "$data/ratings.jsonl" --out "$root/docs/difficulty.png"
    echo "wrote docs/difficulty.png"
else
    echo "rate_all: no zorblax-difficulty-chart at $chart: the picture is not redrawn" >&2
fi
exit "$status"
