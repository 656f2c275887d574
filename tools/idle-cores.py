#!/usr/bin/env python3
"""Starts the real game in a window of a virtual display, on a save of the finished game, leaves it alone in the colony
and prints how many cores it kept busy: the processor time of all its threads, the driver's included, over the time on
the clock. Needs Xvfb. With --shaded, also prints how many fragments a frame shades, as a software driver counts them
through its heads-up display, whose own drawing then adds a little to the cores."""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

START = (Path(__file__).resolve().parent.parent / "tests/journeys/common/start.inc").read_text()
# The game's own window, which keeps that size on a desktop that it fills to no more than 92%.
WINDOW = (720, 1280)


def shaded_frames(folder):
    """The fragments of each frame drawn so far, from the driver's count; none where it keeps no count."""
    found = folder / "ps_invocations"
    if not found.exists():
        return []
    return [float(line.split()[-1]) for line in found.read_text().splitlines() if line.strip()]


def processor_seconds(pid):
    """User and system time of all the process's threads."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def start_display():
    """A virtual display larger than the game's window; gives the server and its name."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WINDOW[0] * 2}x{WINDOW[1] * 2}x24",
                               "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as number:
        return server, ":" + number.readline().strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", nargs="?", default="build/release", type=Path, help="a build folder")
    parser.add_argument("--seconds", type=float, default=60, help="how long it is measured")
    parser.add_argument("--settle", type=float, default=15, help="seconds from the start to the first reading")
    parser.add_argument("--shaded", action="store_true", help="also count the fragments shaded in a frame")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        made = subprocess.run([str(options.build / "playtest"), "--data-dir", folder, "-"],
                              input="progress end\n" + START + "wait 2\n", capture_output=True, text=True)
        if made.returncode != 0:
            sys.exit(f"the save could not be made:\n{made.stdout}{made.stderr}")
        server, display = start_display()
        game = None
        try:
            environment = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
            environment.pop("WAYLAND_DISPLAY", None)
            counts = Path(folder) / "shaded"
            if options.shaded:
                counts.mkdir()
                environment.update(GALLIUM_HUD="ps-invocations", GALLIUM_HUD_PERIOD="0",
                                   GALLIUM_HUD_DUMP_DIR=str(counts))
            game = subprocess.Popen([str(options.build / "orefall"), "--data-dir", folder], env=environment,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            time.sleep(options.settle)
            if game.poll() is not None:
                sys.exit(f"the game stopped: {game.stderr.read()}")
            started, used = time.monotonic(), processor_seconds(game.pid)
            frames_before = len(shaded_frames(counts))
            time.sleep(options.seconds)
            cores = (processor_seconds(game.pid) - used) / (time.monotonic() - started)
            frames = shaded_frames(counts)[frames_before:]
            if game.poll() is not None:
                sys.exit(f"the game stopped while it was measured: {game.stderr.read()}")
        finally:
            for process in filter(None, [game, server]):
                process.terminate()
                try:
                    process.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
    if options.shaded:
        if not frames:
            sys.exit("the driver counted no fragments: it is not a software driver with a heads-up display")
        shaded = statistics.median(frames)
        print(f"{shaded:.0f} fragments shaded in a median frame, {shaded / (WINDOW[0] * WINDOW[1]):.2f} for each pixel")
    print(f"{cores:.2f} cores over {options.seconds:.0f} s in the late colony at {WINDOW[0]}x{WINDOW[1]}; "
          f"load {' '.join(f'{value:.1f}' for value in os.getloadavg())}")


main()
