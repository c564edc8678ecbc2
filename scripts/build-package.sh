#!/usr/bin/env bash
# Builds the game's Debian package with Debian's own compiler and hardening flags:
#   scripts/build-package.sh [BUILD_DIR]     (default build-package)
# and prints the path of the .deb (alone on standard output; the build talks on standard
# error). Install it with: sudo apt-get install ./<that path>
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
scripts/install-deps.sh >&2

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBLAX_BENCH=OFF -DZORBLAX_EDIT_FINDS_BUILD_TREE=OFF \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" \
  "${launcher[@]}" >/dev/null
# Only what the package holds; the tests are not needed for it.
cmake --build "$build" --target zorblax-installable -j"$(nproc)" >&2
rm -f "$build"/zorblax_*.deb
(cd "$build" && cpack -G DEB >&2)
ls "$build"/zorblax_*.deb
