#!/usr/bin/env python3
"""Start-up to the first painted frame: the game against a bare Qt window of the same size,
run alternately under one Xvfb, one headless weston (--platform wayland) or one headless
sway (--platform sway). Prints the medians and their ratios (the game's should be at most
1.5 times the bare window's). The game runs twice a round: with an audio device (SDL's
dummy driver, which opens) and with none (a driver that fails). On Wayland it runs a third
time with Qt drawing the window's frame itself, which starts EGL: where the compositor
draws frames (sway), that is what the game spares; where it does not (weston), Qt draws
them either way. --env NAME=VALUE (repeatable) is given to every program, to compare Qt's
settings.

usage: bench/qt/startup.py [--build BUILD_DIR] [--runs N] [--platform xvfb|wayland|sway]
                           [--env NAME=VALUE ...]"""

import argparse
import contextlib
import os
import statistics
import subprocess
import time

from wayland_display import sway, weston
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


@contextlib.contextmanager
def display(platform, folder):
    """The probes' environment on the chosen display server, for as long as it runs."""
    if platform in ("wayland", "sway"):
        with (weston() if platform == "wayland" else sway()) as wayland:
            env = dict(os.environ)
            env.pop("DISPLAY", None)  # nothing falls back to X11 unseen
            env.update(wayland)
            yield env
    else:
        with xvfb() as x_display:
            yield environment(x_display, folder)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--platform", choices=["xvfb", "wayland", "sway"], default="xvfb")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE")
    args = parser.parse_args()
    probes = os.path.join(os.path.abspath(args.build), "bench", "qt")
    game = [os.path.join(probes, "game_probe"), "first-frame"]
    bare = [os.path.join(probes, "bare_window")]

    with game_folder(os.path.join(ROOT, "data")) as folder, display(args.platform, folder) as env:
        env.update(item.split("=", 1) for item in args.env)
        with_audio = dict(env, SDL_AUDIODRIVER="dummy")
        no_device = dict(env, SDL_AUDIODRIVER="no-such-driver")
        first_frame_ms(bare, folder, env)  # warm the file cache for all
        # 0 keeps Qt's own frame: the game leaves a setting of the player's alone
        qt_frames = dict(with_audio, QT_WAYLAND_DISABLE_WINDOWDECORATION="0")
        first_frame_ms(game, folder, with_audio)
        runs = {"zorblax, audio device": (with_audio, []), "zorblax, no device": (no_device, [])}
        if args.platform != "xvfb":
            runs["zorblax, Qt's own frame"] = (qt_frames, [])
        bare_ms = []
        for _ in range(args.runs):
            bare_ms.append(first_frame_ms(bare, folder, env))
            for settings, times in runs.values():
                times.append(first_frame_ms(game, folder, settings))

    b = statistics.median(bare_ms)
    where = {"xvfb": "Xvfb", "wayland": "headless weston", "sway": "headless sway"}[args.platform]
    settings = " ".join(args.env) or "no extra settings"
    print(f"runs: {args.runs} each, alternating, {where}, {settings}")
    print(f"bare Qt window,           start to first frame: median {b:.1f} ms "
          f"(min {min(bare_ms):.1f}, max {max(bare_ms):.1f})")
    for label, (_, times) in runs.items():
        g = statistics.median(times)
        print(f"{label + ',':25s} start to first frame: median {g:.1f} ms "
              f"(min {min(times):.1f}, max {max(times):.1f}); ratio to bare {g / b:.2f} (limit 1.50)")


if __name__ == "__main__":
    main()
