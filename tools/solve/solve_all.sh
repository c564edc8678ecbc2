#!/usr/bin/env bash
# Solves every level in data/ afresh, with no hints, and writes each solution to
# tests/solutions/lvlN.txt; prints the time per level, per tier and the slowest level.
#
# usage: tools/solve/solve_all.sh [BUILD_DIR]      (BUILD_DIR defaults to ./build)
#   SOLVE_TIME_LIMIT  seconds allowed per level (default 120)
# A level the solver gives up on keeps its old solution file, is reported, and makes
# the script exit with status 1.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
solver="$build/tools/solve/zorblax-solve"
limit="${SOLVE_TIME_LIMIT:-120}"
if [[ ! -x "$solver" ]]; then
    echo "solve_all: no solver at $solver; build the zorblax-solve target first" >&2
    exit 2
fi

data="$root/data"
out="$root/tests/solutions"
levels=$(find "$data" -maxdepth 1 -name 'lvl*.txt' -printf '%f\n' | sed -n 's/^lvl\([0-9][0-9]*\)\.txt$/\1/p' | sort -n)
if [[ -z "$levels" ]]; then
    echo "solve_all: no level files in $data" >&2
    exit 2
fi

now() { date +%s.%N; }
calc() { awk "BEGIN { print $1 }"; }
declare -A tier_time=() tier_count=()
tier_of() {
    if (($1 <= 24)); then echo "1-24"; elif (($1 <= 49)); then echo "25-49"; elif (($1 <= 74)); then echo "50-74"; else echo "75-80"; fi
}
failed=()
slowest=0 slowest_time=0
all_start=$(now)
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT

for n in $levels; do
    start=$(now)
    if "$solver" --level-dir "$data" --level "$n" --time-limit "$limit" >"$tmp" 2>"$tmp.err"; then
        mv "$tmp" "$out/lvl$n.txt"
        status="solved, $(grep -v '^#' "$out/lvl$n.txt" | awk '{t += $1} END {print t}') ticks"
    else
        status="FAILED: $(tail -n 1 "$tmp.err")"
        failed+=("$n")
    fi
    rm -f "$tmp.err"
    took=$(calc "$(now) - $start")
    printf 'level %2d  %7.2f s  %s\n' "$n" "$took" "$status"
    tier=$(tier_of "$n")
    tier_time[$tier]=$(calc "${tier_time[$tier]:-0} + $took")
    tier_count[$tier]=$((${tier_count[$tier]:-0} + 1))
    if (($(calc "($took > $slowest_time) ? 1 : 0"))); then slowest=$n slowest_time=$took; fi
done

total=$(calc "$(now) - $all_start")
echo
for tier in 1-24 25-49 50-74 75-80; do
    [[ -n "${tier_count[$tier]:-}" ]] || continue
    printf 'levels %-6s %3d levels  %8.2f s\n' "$tier" "${tier_count[$tier]}" "${tier_time[$tier]}"
done
printf 'slowest: level %d, %.2f s\n' "$slowest" "$slowest_time"
printf 'total: %.2f s\n' "$total"
if ((${#failed[@]} > 0)); then
    echo "not solved: ${failed[*]}" >&2
    exit 1
fi
