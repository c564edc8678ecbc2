"""A private Xvfb display for the window measurements, and a working directory with a
quiet level, the game's pictures and its sounds."""

import contextlib
import os
import shutil
import subprocess
import tempfile

# Player standing on a wide platform; nothing moves unless a key is pressed.
QUIET_LEVEL = "6360;360;2;480;3720;615;135;3000;930;9000;300;0;x;false;x;false;"
PICTURES = ["melon.bmp", "ninja2right.bmp", "ninja2left.bmp",
            "heroictoastright.BMP", "heroictoastleft.BMP"]


@contextlib.contextmanager
def xvfb():
    """Starts Xvfb on a free display and yields the DISPLAY value."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    try:
        yield ":" + number
    finally:
        server.terminate()
        server.wait()


@contextlib.contextmanager
def game_folder(data_dir):
    """A temporary working directory holding lvl1.txt and whatever pictures and sounds exist."""
    folder = tempfile.mkdtemp(prefix="zorblax-bench-")
    try:
        with open(os.path.join(folder, "lvl1.txt"), "w") as f:
            f.write(QUIET_LEVEL)
        for name in PICTURES:
            source = os.path.join(data_dir, name)
            if os.path.exists(source):
                shutil.copy(source, folder)
        sounds = os.path.join(data_dir, "sounds")
        if os.path.isdir(sounds):
            shutil.copytree(sounds, os.path.join(folder, "sounds"))
        yield folder
    finally:
        shutil.rmtree(folder)


def environment(display, folder):
    """The probes' environment: the private display, and a runtime directory Qt accepts."""
    env = dict(os.environ)
    env["DISPLAY"] = display
    env.pop("QT_QPA_PLATFORM", None)
    if "XDG_RUNTIME_DIR" not in env:
        runtime = os.path.join(folder, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env["XDG_RUNTIME_DIR"] = runtime
    return env
