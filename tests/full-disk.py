#!/usr/bin/env python3
"""Plays on a save folder on a small disk of its own until the saves fail, kills the game, moves the save to a folder
with room and starts again: every record saved before the disk filled loads as it was, no purchase is half made, and
the player was told. The store's ledger stands for a server and so lies off the small disk: a store purchase made on
the full disk is paid for, and its goods must reach the player exactly once. The disk is a tmpfs mounted in a mount namespace of the test's own, which the system takes down
with the test's last process; where no such mount can be made, the test says so and exits with 77, for skipped."""
import argparse
import ctypes
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

SKIPPED = 77
OPENING = (Path(__file__).resolve().parent / "journeys/common/start.inc").read_text()
GEM, TICKET = 2, 10
TICKET_PRICE = 40
BUY_TICKET = f'request BuyTicket {{"shopId": 2, "buyType": "Gem", "currencyType": "Gem", "useValue": "{TICKET_PRICE}"}}\n'
PURCHASES = 200
# What the disk keeps free once the game has made its save: some purchases are stored, then the disk is full.
ROOM = 160 * 1024
TOLD = "could not be saved"
# Paid for, and left unfinished with the store until its goods are stored, so that nothing is lost to the kill.
STORE_PURCHASE = "open UIShopWindow\nwait 0.5\ntap Tab3\nwait 1.5\ntap Offer2/Store\nwait 3\nexpect called store purchase\n"
STORE_GEMS = 500
LEDGER = "services.db"


def skip(reason):
    print(f"skipped: {reason}")
    sys.exit(SKIPPED)


def die_with_parent():
    """A game left running would keep the disk mounted."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def amount(item):
    count = item["m_count"]
    return int(count["m_strBigInteger"] if isinstance(count, dict) else count)


class Game:
    def __init__(self, playtest, folder, scripts):
        self.playtest, self.folder, self.scripts = playtest, folder, scripts

    def command(self, name, script):
        path = self.scripts / f"{name}.play"
        path.write_text(script)
        return [self.playtest, "--data-dir", str(self.folder), str(path)]

    def run(self, name, script):
        done = subprocess.run(self.command(name, script), capture_output=True, text=True, preexec_fn=die_with_parent)
        if done.returncode != 0:
            sys.exit(f"{name}: the game failed on {self.folder}:\n{done.stdout[-2000:]}{done.stderr[-2000:]}")
        return done.stdout.splitlines()

    def records(self, name, keys):
        """What is stored under each key, read before the game starts and changes anything; the game must then start."""
        lines = self.run(name, "".join(f"record {key}\n" for key in keys) + "until scene Start\n")
        return dict(zip(keys, lines))

    def play_until_printed(self, name, script, count):
        """Kills the game once it has printed so many lines, and gives them."""
        # Not a pipe, which the failed saves could fill while the game's answers are awaited.
        with tempfile.TemporaryFile("w+") as said, subprocess.Popen(
                self.command(name, script), stdout=subprocess.PIPE, stderr=said, text=True,
                preexec_fn=die_with_parent) as game:
            printed = []
            while len(printed) < count and (line := game.stdout.readline()):
                printed.append(line.rstrip("\n"))
            game.kill()
            game.wait()
            said.seek(0)
            failure = said.read()
        if len(printed) < count:
            sys.exit(f"{name}: the game ended before it was killed:\n{failure[-2000:]}")
        return printed


def worth(records):
    """What gems and tickets are worth together, which a purchase must not change."""
    currencies = json.loads(records["Currency"])["m_currencies"]
    items = json.loads(records["Item"])["m_items"]["m_items"]
    gems = next(amount(currency) for currency in currencies if currency["m_id"] == GEM)
    return gems + tickets(records) * TICKET_PRICE


def tickets(records):
    return sum(amount(item) for item in json.loads(records["Item"])["m_items"]["m_items"] if item["m_id"] == TICKET)


def stored_keys(folder):
    with sqlite3.connect(folder / "save.db") as database:
        return [key for (key,) in database.execute("SELECT key FROM preferences ORDER BY key") if " " not in key]


def owed(ledger):
    """The store purchases that were paid for and are still to be handed over."""
    with sqlite3.connect(ledger) as database:
        return [key for (key,) in database.execute("SELECT key FROM preferences WHERE key LIKE 'pending/%'")]


def used_bytes(folder):
    disk = os.statvfs(folder)
    return (disk.f_blocks - disk.f_bfree) * disk.f_frsize


def play(playtest, base):
    disk, roomy, scripts, server = base / "disk", base / "roomy", base / "scripts", base / "server"
    scripts.mkdir()
    server.mkdir()
    # SQLite follows the link, and keeps its log beside the file that it leads to.
    (disk / LEDGER).symlink_to(server / LEDGER)
    game = Game(playtest, disk, scripts)
    game.run("first", OPENING + 'request AddCurrency {"currencyType": "Gem", "addValue": "1000000"}\n')
    keys = stored_keys(disk)
    before = game.records("before", keys)

    subprocess.run(["mount", "-o", f"remount,size={used_bytes(disk) + ROOM}", str(disk)], check=True)
    # Each purchase prints its answer; then what is stored, which the kill leaves.
    script = OPENING + 'announce "disk is full"\n' + BUY_TICKET * PURCHASES + f'until 10 text "{TOLD}"\n' + STORE_PURCHASE
    script += "".join(f"record {key}\n" for key in keys) + "wait 3600\n"
    stored = dict(zip(keys, game.play_until_printed("full", script, PURCHASES + len(keys))[PURCHASES:]))

    shutil.copytree(disk, roomy, symlinks=True)
    after = Game(playtest, roomy, scripts).records("after", keys)

    for key in keys:
        if after[key] != stored[key]:
            sys.exit(f"{key} was stored as\n  {stored[key]}\nbut loads as\n  {after[key]}")
    delivered, owing = worth(after) - worth(before), owed(server / LEDGER)
    if delivered not in (0, STORE_GEMS):
        sys.exit(f"a purchase is half made: gems and tickets were worth {worth(before)}, now {worth(after)}")
    if bool(delivered) == bool(owing):
        sys.exit(f"the store purchase was {'handed over twice' if owing else 'lost'}: "
                 f"{delivered} gems of it load, and the store owes {owing or 'nothing'}")
    bought = tickets(after) - tickets(before)
    if not 0 < bought < PURCHASES:
        sys.exit(f"{bought} of {PURCHASES} purchases were stored: the disk did not fill up while the game played")
    print(f"{bought} of {PURCHASES} purchases were stored before the disk was full; all {len(keys)} records load; the "
          f"store hands over again the purchase whose goods the full disk held back")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest", help="the playtest program")
    parser.add_argument("--inside", action="store_true", help=argparse.SUPPRESS)
    options = parser.parse_args()
    playtest = str(Path(options.playtest).resolve())

    if not options.inside:
        if shutil.which("unshare") is None:
            skip("unshare is not installed")
        if subprocess.run(["unshare", "--mount", "--propagation", "private", "true"], capture_output=True).returncode:
            skip("no mount namespace can be made here (that takes root)")
        os.execvp("unshare", ["unshare", "--mount", "--propagation", "private", sys.executable, __file__, "--inside",
                              playtest])

    # SIGTERM, as a timeout sends it, should clean up too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    base = Path(tempfile.mkdtemp(prefix="orefall-full-disk-"))
    try:
        disk = base / "disk"
        disk.mkdir()
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16m,mode=0700", "orefall-full-disk", str(disk)],
                                 capture_output=True, text=True)
        if mounted.returncode:
            skip(f"no tmpfs can be mounted here: {mounted.stderr.strip()}")
        try:
            play(playtest, base)
        finally:
            subprocess.run(["umount", "--lazy", str(disk)], check=False)
    finally:
        shutil.rmtree(base, ignore_errors=True)


if __name__ == "__main__":
    main()
