#!/usr/bin/env bash
# The fuzzers and the soak for as long as wanted (by default ten minutes per fuzzer and
# half a million ticks per level); anything they find is kept in fuzz/regressions/.
#
#   fuzz/run_long.sh [SECONDS per fuzzer] [SOAK_TICKS per level]
exec "$(dirname "$0")/run.sh" "${1:-600}" "${2:-500000}"
