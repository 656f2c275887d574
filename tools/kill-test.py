#!/usr/bin/env python3
"""Kills the playing game at random moments, and checks after each kill what the save holds: it loads, no purchase is
half made, and no more than the last five seconds of income are lost."""
import argparse
import json
import random
import subprocess
import sys
import tempfile
import time
from pathlib import Path

OPENING = (Path(__file__).resolve().parent.parent / "tests/journeys/common/start.inc").read_text()
GOLD, GEM, TICKET = 1, 2, 10
TICKET_PRICE = 40
BUY_TICKET = f'request BuyTicket {{"shopId": 2, "buyType": "Gem", "currencyType": "Gem", "useValue": "{TICKET_PRICE}"}}\n'
SAMPLES_PER_SECOND = 2
# Five seconds, and the sample that the kill may have cut short.
SAMPLES_AT_RISK = 5 * SAMPLES_PER_SECOND + 1
# Every purchase saves, so only the long quiet stretch puts the autosave to the test.
ROUND = BUY_TICKET * 40 + f"wait {1 / SAMPLES_PER_SECOND}\nrequest GetCurrency\n" * 30 * SAMPLES_PER_SECOND


def amount(item):
    count = item["m_count"]
    return int(count["m_strBigInteger"] if isinstance(count, dict) else count)


class Save:
    def __init__(self, playtest, folder):
        self.command = [playtest, "--data-dir", folder]

    def run(self, script):
        done = subprocess.run([*self.command, "-"], input=script, capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(f"the save does not load:\n{done.stderr}")
        return done.stdout.splitlines()

    def read(self):
        """The stored gold, and what gems and tickets are worth together, which a purchase must not change."""
        currency, inventory = map(json.loads, self.run("record Currency\nrecord Item\nuntil scene Start\n"))
        balances = {item["m_id"]: amount(item) for item in currency["m_currencies"]}
        tickets = sum(amount(item) for item in inventory["m_items"]["m_items"] if item["m_id"] == TICKET)
        return balances[GOLD], balances[GEM] + tickets * TICKET_PRICE

    def play_until_killed(self, script, lines):
        """Kills the game a random moment after it has printed so many lines. Returns the gold that it reported."""
        with subprocess.Popen([*self.command, script], stdout=subprocess.PIPE, text=True) as game:
            printed = [game.stdout.readline() for _ in range(lines)]
            time.sleep(random.uniform(0, 0.003))
            game.kill()
            printed += game.stdout.readlines()
        if game.returncode >= 0:
            sys.exit("the game ended before it was killed")
        return [amount(json.loads(line)["gold"]) for line in printed if line.endswith("\n") and '"gold"' in line]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest", help="the playtest program")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    random.seed(options.seed)

    with tempfile.TemporaryDirectory() as folder:
        script = Path(folder) / "session.play"
        script.write_text(OPENING + ROUND * 100)
        save = Save(options.playtest, folder)
        save.run(OPENING + 'request AddCurrency {"currencyType": "Gem", "addValue": "1000000000"}\n')
        _, worth = save.read()
        for kill in range(1, options.kills + 1):
            seen = save.play_until_killed(script, random.randrange(ROUND.count("request")))
            gold, worth_now = save.read()
            if worth_now != worth:
                sys.exit(f"kill {kill}: a purchase is half made")
            if len(seen) > SAMPLES_AT_RISK and gold < seen[-1 - SAMPLES_AT_RISK]:
                sys.exit(f"kill {kill}: {gold} gold is saved, but five seconds earlier there was {seen[-1 - SAMPLES_AT_RISK]}")
    print(f"{options.kills} kills: every save was whole")


main()
