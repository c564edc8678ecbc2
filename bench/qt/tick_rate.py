#!/usr/bin/env python3
"""Delivered tick rate of the game under Xvfb: after the difficulty banner, the game plays
for 10 seconds while every tick's deadline and start are logged. Prints the rate (target 64
per second, within 0.5 %) and the lateness of the ticks (99th percentile at most 5 ms).

usage: bench/qt/tick_rate.py [--build BUILD_DIR] [--seconds S]"""

import argparse
import os
import statistics
import subprocess
import tempfile

from xvfb_display import environment, game_folder, xvfb

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RATE = 64


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--seconds", type=int, default=10)
    args = parser.parse_args()
    probe = os.path.join(os.path.abspath(args.build), "bench", "qt", "game_probe")

    with xvfb() as display, game_folder(os.path.join(ROOT, "data")) as folder:
        log = os.path.join(folder, "ticks.log")
        subprocess.run([probe, "ticks", str(args.seconds + 1), log], cwd=folder,
                       env=environment(display, folder), check=True, timeout=args.seconds + 30)
        with open(log) as f:
            ticks = [tuple(map(int, line.split())) for line in f if line.strip()]

    # The first tick stops the timer under the banner; steady play begins after that gap.
    gaps = [ticks[i + 1][1] - ticks[i][1] for i in range(len(ticks) - 1)]
    start = gaps.index(max(gaps)) + 1
    t0 = ticks[start][1]
    window = [t for t in ticks[start:] if t[1] < t0 + args.seconds * 1_000_000_000]
    rate = len(window) / args.seconds
    late_ms = [(s - d) / 1e6 for d, s in window]
    print(f"ticks in {args.seconds} s of play: {len(window)}  rate {rate:.2f}/s "
          f"(target {RATE}/s, off by {abs(rate - RATE) / RATE * 100:.2f} %, limit 0.5 %)")
    print(f"lateness: median {statistics.median(late_ms):.2f} ms, p99 {percentile(late_ms, 99):.2f} ms "
          f"(limit 5 ms), max {max(late_ms):.2f} ms")


if __name__ == "__main__":
    main()
