#!/usr/bin/env bash
# Builds the fuzzers (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for SECONDS, one after the other on one core; then soaks every level for
# SOAK_TICKS ticks under the sanitizers. An input that makes a fuzzer fail is copied into
# fuzz/regressions/<fuzzer>/, where the normal tests replay it, and the run fails.
#
#   fuzz/run.sh [SECONDS] [SOAK_TICKS]      (defaults 60 and 50000)
#
# Each fuzzer's growing corpus is kept in build-fuzz/corpus/, so later runs go on from it.
# FUZZ_BUILD and SANITIZE_BUILD name other build folders, SOAK_SEED another soak.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
soak_ticks=${2:-50000}
jobs=$(nproc)
fuzz_build=${FUZZ_BUILD:-build-fuzz}
sanitize_build=${SANITIZE_BUILD:-build-sanitize}

# a folder first set up with another compiler is set up afresh (CMake would drop the options)
if [[ -f $fuzz_build/CMakeCache.txt ]] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++-14$' "$fuzz_build/CMakeCache.txt"; then
  rm -rf "$fuzz_build/CMakeCache.txt" "$fuzz_build/CMakeFiles"
fi
cmake -S . -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DZORBLAX_FUZZ=ON -DZORBLAX_WITH_QT=OFF -DZORBLAX_BENCH=OFF >/dev/null
cmake --build "$fuzz_build" -j"$jobs" --target fuzz_level fuzz_level_code fuzz_input_script fuzz_pack

failed=0
run_fuzzer() {  # name, longest input in bytes, extra seed files...
  local name=$1 max_len=$2
  shift 2
  local corpus=$fuzz_build/corpus/$name seeds=$fuzz_build/seeds/$name artifacts=$fuzz_build/artifacts/$name
  mkdir -p "$corpus" "$seeds" "$artifacts"
  cp fuzz/seeds/"$name"/* "$@" "$seeds"/
  local dict=()
  [[ -f fuzz/$name.dict ]] && dict=(-dict="fuzz/$name.dict")
  echo "== fuzz_$name for $seconds s"
  local log=$fuzz_build/fuzz_$name.log
  # -timeout: an input that runs this many seconds is a hang; -rss_limit_mb: memory that grows without end
  if ! "$fuzz_build/fuzz/fuzz_$name" "${dict[@]}" -max_len="$max_len" -max_total_time="$seconds" \
      -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" \
      "$corpus" "$seeds" fuzz/regressions/"$name" >"$log" 2>&1; then
    failed=1
    tail -n 30 "$log"
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)|^Done [0-9]+ runs' "$log" || true
  local kept=0
  for found in "$artifacts"/*; do
    [[ -f $found ]] || continue
    local kind sum
    kind=$(basename "$found" | cut -d- -f1)
    sum=$(sha1sum "$found" | cut -c1-16)
    cp "$found" "fuzz/regressions/$name/$kind-$sum"
    rm "$found"
    echo "kept fuzz/regressions/$name/$kind-$sum"
    kept=1
    failed=1
  done
  if [[ $kept -eq 0 ]]; then echo "fuzz_$name: nothing found"; fi
}
run_fuzzer level 33000 data/lvl*.txt
run_fuzzer level_code 4096
run_fuzzer input_script 4096 tests/solutions/lvl*.txt
run_fuzzer pack 65536

if [[ ! -f $sanitize_build/build.ninja ]]; then
  cmake -S . -B "$sanitize_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORBLAX_SANITIZE=ON -DZORBLAX_WITH_QT=OFF >/dev/null
fi
cmake --build "$sanitize_build" -j"$jobs" --target zorblax_soak
echo "== soak, $soak_ticks ticks per level"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$sanitize_build/fuzz/zorblax_soak" --level-dir data --ticks "$soak_ticks" --seed "${SOAK_SEED:-1}" || failed=1

exit $failed
