#!/usr/bin/env python3
"""Writes guides-*.play: every quest of the table, each on the save of the last hub won before it came up.

Usage: cases.py BUILD_FOLDER. It plays a whole game with autoplay, which claims each quest as soon as it is done, and
reads from its record which hub was won last when the quest before was claimed.
"""
import pathlib
import re
import subprocess
import sys

PIECES = 6

build = pathlib.Path(sys.argv[1])
record = subprocess.run([build / "autoplay"], capture_output=True, text=True, check=True).stdout
hub, claims = 1, {}
for line in record.splitlines():
    if won := re.match(r"\s*\S+\s+hub (\d+),", line):
        hub = int(won[1])
    elif claimed := re.search(r"quest (\d+): (\S+) (\S+)", line):
        claims[int(claimed[1])] = (hub, claimed[2], claimed[3])
cases = [(quest, claims[quest - 1][0] if quest > 1 else 1, *claims[quest][1:]) for quest in sorted(claims)]

folder = pathlib.Path(__file__).parent
size = -(-len(cases) // PIECES)
for piece in range(PIECES):
    part = cases[piece * size:(piece + 1) * size]
    lines = [
        f"# Quests {part[0][0]} to {part[-1][0]} of the quest table, each on the save of the last hub won before it came up,",
        "# in English, German and Russian: its guide is followed screen by screen, and no hint may hide a text or stray.",
    ]
    lines += [f"include guide.inc quest={quest} hub={hub}".ljust(40) + f"# {kind} {target}" for quest, hub, kind, target in part]
    (folder / f"guides-{piece + 1}.play").write_text("\n".join(lines) + "\n")
