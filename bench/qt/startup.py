#!/usr/bin/env python3
"""Start-up to the first painted frame: the game against a bare Qt window of the same size,
run alternately under one Xvfb. Prints both medians and their ratio (the game's should be
at most 1.5 times the bare window's).

usage: bench/qt/startup.py [--build BUILD_DIR] [--runs N]"""

import argparse
import os
import statistics
import subprocess
import time

from xvfb_display import environment, game_folder, xvfb

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def first_frame_ms(command, cwd, env):
    launched = time.monotonic_ns()
    out = subprocess.run(command, cwd=cwd, env=env, capture_output=True, text=True, timeout=30)
    for line in out.stdout.splitlines():
        if line.startswith("first_frame_ns="):
            return (int(line.split("=")[1]) - launched) / 1e6
    raise RuntimeError(f"{command[0]} painted nothing: {out.stderr.strip()}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    probes = os.path.join(os.path.abspath(args.build), "bench", "qt")
    game = [os.path.join(probes, "game_probe"), "first-frame"]
    bare = [os.path.join(probes, "bare_window")]

    with xvfb() as display, game_folder(os.path.join(ROOT, "data")) as folder:
        env = environment(display, folder)
        first_frame_ms(bare, folder, env)  # warm the file cache for both
        first_frame_ms(game, folder, env)
        game_ms, bare_ms = [], []
        for _ in range(args.runs):
            bare_ms.append(first_frame_ms(bare, folder, env))
            game_ms.append(first_frame_ms(game, folder, env))

    g, b = statistics.median(game_ms), statistics.median(bare_ms)
    print(f"runs: {args.runs} each, alternating, Xvfb")
    print(f"bare Qt window, start to first frame: median {b:.1f} ms (min {min(bare_ms):.1f}, max {max(bare_ms):.1f})")
    print(f"zorblax,        start to first frame: median {g:.1f} ms (min {min(game_ms):.1f}, max {max(game_ms):.1f})")
    print(f"ratio game / bare: {g / b:.2f} (limit 1.50)")


if __name__ == "__main__":
    main()
