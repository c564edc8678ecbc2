#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORBLAX_BENCH=OFF >/dev/null
cmake --build build --target zorblax -j"$(nproc)"
# the game reads its levels and pictures from its working directory
cd data
exec ../build/src/app/zorblax "$@"
