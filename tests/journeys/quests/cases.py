#!/usr/bin/env python3
"""Writes guides-*.play: every quest of the table, each on the latest save of a hub won before it came up on which it
is not yet done.

Usage: cases.py BUILD_FOLDER. It plays a whole game with autoplay, which claims each quest as soon as it is done, and
reads from its record which hub was won last when the quest before was claimed, and which quests are still to do on the
save of each hub, with the colony, dock or planet that they name at hand (or in the colony before, whose way on leads
there). A quest that autoplay had done before it came up goes back to the latest earlier save that has it to do, or else
on to the first save left before its claim that has; one that no save has stays on the save of the last hub won before
it came up, where `quest` fails.
"""
import pathlib
import re
import subprocess
import sys

PIECES = 18

build = pathlib.Path(sys.argv[1])
record = subprocess.run([build / "autoplay", "--open-quests"], capture_output=True, text=True, check=True).stdout
# A hub is won in a battle or with its colony, and its save is left at the end of that turn, with what is still to do.
won, open_on, claims = [], {}, {}
for line in record.splitlines():
    if hub := re.match(r"\s*\S+\s+hub (\d+),|.*still to do on the save of hub (\d+):(.*)", line):
        if int(hub[1] or hub[2]) not in won:
            won.append(int(hub[1] or hub[2]))
        if hub[2]:
            open_on[int(hub[2])] = {int(quest) for quest in hub[3].split()}
    elif claimed := re.search(r"quest (\d+): (\S+) (\S+)", line):
        claims[int(claimed[1])] = (won[-1], claimed[2], claimed[3])

cases = []
for quest in sorted(claims):
    # Failing that, a save left in the same turn as the quest came up, or later, before it was claimed.
    came_up, claimed = (won.index(claims[quest - 1][0]) if quest > 1 else 0), won.index(claims[quest][0])
    earlier = [hub for hub in won[:came_up + 1] if quest in open_on[hub]]
    later = [hub for hub in won[came_up + 1:claimed + 1] if quest in open_on[hub]]
    # A quest that no save has to do is not left out unseen: its case fails.
    hubs = earlier[-1:] or later[:1] or [won[came_up]]
    cases.append((quest, hubs[0], *claims[quest][1:]))

folder = pathlib.Path(__file__).parent
size = -(-len(cases) // PIECES)
for piece in range(PIECES):
    part = cases[piece * size:(piece + 1) * size]
    lines = [
        f"# Quests {part[0][0]} to {part[-1][0]} of the quest table, each on the latest save of a hub won before it came",
        "# up on which it is still to do, in English, German and Russian: its guide is followed screen by screen, and no",
        "# hint may hide a text or stray.",
    ]
    lines += [f"include guide.inc quest={quest} hub={hub}".ljust(40) + f"# {kind} {arg}" for quest, hub, kind, arg in part]
    (folder / f"guides-{piece + 1}.play").write_text("\n".join(lines) + "\n")
