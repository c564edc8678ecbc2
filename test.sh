#!/usr/bin/env bash
# Installs what the build needs, builds everything and runs every test; then builds and
# tests the rules (no window) again under AddressSanitizer and UndefinedBehaviorSanitizer,
# all but the rating's judgement of changed levels (whole ratings, minutes each there).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORBLAX_SANITIZE=ON -DZORBLAX_WITH_QT=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs" --label-exclude judgement

# The Debian package, made from the same install rules, checked without installing it.
deb=$(scripts/build-package.sh)
packaging/check_package.sh "$deb"

# Fuzzers and soak: each fuzzer for about a minute (clang, libFuzzer), then every level
# played with random keys under the sanitizers, checking the game after every tick.
# Anything found is kept in fuzz/regressions/ and fails the run.
fuzz/run.sh 60 50000
