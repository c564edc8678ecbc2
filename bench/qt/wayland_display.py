"""A private headless weston for the window measurements on Wayland: its own runtime
folder and socket, stopped when the measurement ends."""

import contextlib
import os
import shutil
import subprocess
import tempfile
import time

SOCKET_WAIT_S = 10  # weston needs tens of milliseconds; this long means it is not coming


@contextlib.contextmanager
def weston():
    """Starts weston on the headless backend and yields the probes' Wayland variables."""
    runtime = tempfile.mkdtemp(prefix="zorblax-wayland-")
    os.chmod(runtime, 0o700)
    socket = f"zorblax-bench-{os.getpid()}"
    log = open(os.path.join(runtime, "weston.log"), "w")
    server = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", f"--socket={socket}", "--no-config",
         "--idle-time=0", "--width=1280", "--height=1024"],
        env=dict(os.environ, XDG_RUNTIME_DIR=runtime), stdout=log, stderr=subprocess.STDOUT)
    try:
        deadline = time.monotonic() + SOCKET_WAIT_S
        while not os.path.exists(os.path.join(runtime, socket)):
            if server.poll() is not None or time.monotonic() > deadline:
                with open(log.name) as f:
                    raise RuntimeError(f"weston opened no socket:\n{f.read()}")
            time.sleep(0.02)
        yield {"XDG_RUNTIME_DIR": runtime, "WAYLAND_DISPLAY": socket, "QT_QPA_PLATFORM": "wayland"}
    finally:
        server.terminate()
        server.wait()
        log.close()
        shutil.rmtree(runtime, ignore_errors=True)
