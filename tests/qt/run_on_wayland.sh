#!/usr/bin/env bash
# Runs one command as a Wayland client of its own headless weston: a fresh private runtime
# folder, a socket name nobody else uses, and the compositor stopped however the command
# ends. The window's tests run through this a second time, on a real compositor.
#
#   run_on_wayland.sh [--scale N] [--] command [args...]
#
# --scale N gives weston's output a scale of N, so that Qt sees a HiDPI screen the way a
# Wayland desktop reports one (the output's scale), not through Qt's own scale factor.
set -euo pipefail

scale=1
while [[ $# -gt 0 ]]; do
  case "$1" in
    --scale) scale="$2"; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[[ $# -gt 0 ]] || { echo "usage: $0 [--scale N] [--] command [args...]" >&2; exit 64; }
command -v weston >/dev/null || { echo "weston is not installed (scripts/install-deps.sh)" >&2; exit 1; }

runtime=$(mktemp -d "${TMPDIR:-/tmp}/zorblax-wayland.XXXXXX")
chmod 700 "$runtime"
socket="zorblax-$$"
weston_pid=""
stop() {
  if [[ -n "$weston_pid" ]]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 130' INT TERM

# The output is big enough for the whole window at any scale we use (875 x 688 logical).
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" \
  --no-config --idle-time=0 --scale="$scale" \
  --width=$((1280 * scale)) --height=$((1024 * scale)) >"$runtime/weston.log" 2>&1 &
weston_pid=$!

# weston needs a few tens of milliseconds; ten seconds means it is not coming.
for _ in $(seq 100); do
  [[ -S "$runtime/$socket" ]] && break
  if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "weston ended before it opened its socket:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [[ ! -S "$runtime/$socket" ]]; then
  echo "weston opened no socket $runtime/$socket within 10 s:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi

# Not exec: the trap must still stop weston after the command.
status=0
env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@" || status=$?
exit "$status"
