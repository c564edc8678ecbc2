"""A private headless Wayland compositor for the window measurements: its own runtime
folder and socket, stopped when the measurement ends. weston leaves window frames to its
clients; sway draws them itself (it offers the xdg-decoration global), as KDE's and the
wlroots desktops do."""

import contextlib
import os
import shutil
import subprocess
import tempfile
import time

SOCKET_WAIT_S = 10  # a compositor needs tens of milliseconds; this long means it is not coming
UNPRIVILEGED = "nobody"  # sway refuses to run as root


@contextlib.contextmanager
def _serving(command, runtime, socket_named, env):
    """Runs `command` until the socket `socket_named(runtime)` names appears, then yields
    the probes' Wayland variables; stops the compositor and removes its folder after."""
    log = open(os.path.join(runtime, "compositor.log"), "w")
    server = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        deadline = time.monotonic() + SOCKET_WAIT_S
        while (socket := socket_named(runtime)) is None:
            if server.poll() is not None or time.monotonic() > deadline:
                with open(log.name) as f:
                    raise RuntimeError(f"{command[0]} opened no socket:\n{f.read()}")
            time.sleep(0.02)
        yield {"XDG_RUNTIME_DIR": runtime, "WAYLAND_DISPLAY": socket, "QT_QPA_PLATFORM": "wayland"}
    finally:
        server.terminate()
        server.wait()
        log.close()
        shutil.rmtree(runtime, ignore_errors=True)


def _private_runtime():
    runtime = tempfile.mkdtemp(prefix="zorblax-wayland-")
    os.chmod(runtime, 0o700)
    return runtime


@contextlib.contextmanager
def weston():
    """Starts weston on the headless backend and yields the probes' Wayland variables."""
    runtime = _private_runtime()
    socket = f"zorblax-bench-{os.getpid()}"
    command = ["weston", "--backend=headless-backend.so", f"--socket={socket}", "--no-config",
               "--idle-time=0", "--width=1280", "--height=1024"]
    present = lambda folder: socket if os.path.exists(os.path.join(folder, socket)) else None
    with _serving(command, runtime, present, dict(os.environ, XDG_RUNTIME_DIR=runtime)) as env:
        yield env


@contextlib.contextmanager
def sway():
    """Starts sway on wlroots' headless backend (software rendering, no input devices) and
    yields the probes' Wayland variables. As root, sway runs as an unprivileged user."""
    if shutil.which("sway") is None:
        raise RuntimeError("sway is not installed (apt-get install sway)")
    runtime = _private_runtime()
    config = os.path.join(runtime, "config")
    with open(config, "w") as f:
        f.write("output HEADLESS-1 resolution 1280x1024\n")
    command = ["sway", "--config", config]
    if os.geteuid() == 0:
        for path in (runtime, config):
            shutil.chown(path, user=UNPRIVILEGED)
        command = ["runuser", "-u", UNPRIVILEGED, "--"] + command
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WLR_BACKENDS="headless",
               WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)

    def present(folder):
        names = [n for n in os.listdir(folder) if n.startswith("wayland-") and not n.endswith(".lock")]
        return names[0] if names else None

    with _serving(command, runtime, present, env) as wayland:
        yield wayland
