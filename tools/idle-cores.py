#!/usr/bin/env python3
"""Starts the real game in a window of a virtual display, on a save of the finished game, leaves it alone in the colony
and prints how many cores it kept busy: the processor time of all its threads, the driver's included, over the time on
the clock. Needs Xvfb."""
import argparse
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

START = (Path(__file__).resolve().parent.parent / "tests/journeys/common/start.inc").read_text()


def processor_seconds(pid):
    """User and system time of all the process's threads."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def start_display(width, height):
    """A virtual display larger than the window, which keeps to 92% of the desktop; gives the server and its name."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width * 2}x{height * 2}x24",
                               "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as number:
        return server, ":" + number.readline().strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", nargs="?", default="build/release", type=Path, help="a build folder")
    parser.add_argument("--seconds", type=float, default=60, help="how long it is measured")
    parser.add_argument("--settle", type=float, default=15, help="seconds from the start to the first reading")
    parser.add_argument("--size", default="720x1280", help="the window, WxH")
    options = parser.parse_args()
    width, height = (int(side) for side in options.size.split("x"))

    with tempfile.TemporaryDirectory() as folder:
        made = subprocess.run([str(options.build / "playtest"), "--data-dir", folder, "-"],
                              input="progress end\n" + START + "wait 2\n", capture_output=True, text=True)
        if made.returncode != 0:
            sys.exit(f"the save could not be made:\n{made.stdout}{made.stderr}")
        server, display = start_display(width, height)
        environment = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        environment.pop("WAYLAND_DISPLAY", None)
        game = subprocess.Popen([str(options.build / "orefall"), "--data-dir", folder], env=environment,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            time.sleep(options.settle)
            if game.poll() is not None:
                sys.exit(f"the game stopped: {game.stderr.read()}")
            started, used = time.monotonic(), processor_seconds(game.pid)
            time.sleep(options.seconds)
            cores = (processor_seconds(game.pid) - used) / (time.monotonic() - started)
        finally:
            game.terminate()
            game.wait()
            server.terminate()
            server.wait()
    print(f"{cores:.2f} cores over {options.seconds:.0f} s in the late colony at {options.size}; "
          f"load {' '.join(f'{value:.1f}' for value in os.getloadavg())}")


main()
