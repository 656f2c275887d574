#!/usr/bin/env python3
"""Draws the heaviest kinds of scene, and colonies with a quest's hint, for a few hundred frames each and prints what a
frame costs: its step and its drawing up to the finished picture, with the draw calls and triangles of a mean frame.
Each scene starts from a save that autoplay has played for this build. The scenes ending in -opening are the three
battles from the frame on which the battle begins, after their lead-in has been drawn as a player sees it.

The column cpu is what a frame cost all processors together, the driver's threads included, which the load of other
programs hardly changes; place is the 99th percentile of what placing quests' arrows, hints and beacons took of a frame,
in the processor time of the game's own thread, where the build tells it and a hint shows. The scenes station-hint,
shop-hint, shop-hint-dragged and station-hint-dragged stand a quest's hint in a colony, each beside the same colony
without it (-plain). Given a second build with --against, the two take turns scene by scene, so that both meet the same
load."""
import argparse
import json
import math
import os
import re
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

JOURNEYS = Path(__file__).resolve().parent.parent / "tests/journeys"
START = (JOURNEYS / "common/start.inc").read_text()
THRIVING = (JOURNEYS / "colony/thriving.inc").read_text().replace("include ../common/start.inc\n", START)
# The finished game plays in its fifth colony, whose last hub is 40.
LAST_COLONY, LAST_HUB = 5, 40
# Seconds from the planet's loading to a little before its battle begins: the warp zone is in view by then.
LEAD_IN = {"DefenseBattle": 6, "WormHoleBattle": 8}


def deploy(stage):
    return f'request AutoDeployMercenaries {{"transportHubId": {LAST_HUB}, "stageId": {stage}}}\n'


def defense(level, opening=False):
    """A defense of the last hub at an attack level, which is its planet's wins less its losses."""
    def script(build):
        planets = json.loads(playtest(build, f"progress end\nrecord NormalPlanetContainer_{LAST_COLONY}\n"))
        planet = next(planet for planet in planets["m_normalPlanets"]["m_members"] if planet["m_id"] == LAST_HUB)
        wins = level - planet["m_defenseSuccessCnt"] + planet["m_defenseFailCnt"]
        if wins < 0:
            sys.exit(f"the last hub's planet is beyond level {level} already")
        return ("progress end\n" + START + f'request SuccessDefense {{"transportHubId": {LAST_HUB}}}\n' * wins
                + deploy(0) + f"invade {LAST_HUB}\n" + shown(opening) + f"planet Defense {LAST_HUB}\n"
                + lead_in("DefenseBattle", opening))
    return script


def shown(opening):
    """For an opening, a drawn frame before the planet loads, so that the load happens with the display open, as in the
    game."""
    return "measure 0.034 {quality}\n" if opening else ""


def lead_in(battle, opening):
    """Until a battle has settled, or drawn until just before it begins and on until it does."""
    if not opening:
        return f"until 60 state {battle}\nwait 4\n"
    # A lead-in that ran into the battle would have the scene measured from a later frame.
    return f"measure {LEAD_IN[battle]} {{quality}}\nexpect no state {battle}\nuntil 60 state {battle}\n"


def wormhole(opening=False):
    return plainly("progress end\n" + START + deploy(40)
                   + 'request AddRewardItems {"rewardItems": [{"id": 10, "count": 1}]}\n'
                   + shown(opening) + "planet WormHole 40\n" + lead_in("WormHoleBattle", opening))


def plainly(script):
    return lambda build: script


CLAIM = (JOURNEYS / "progression/claim-quest.inc").read_text()
STATION_BUBBLE = "StationBase/QuestGuide/QuestArrow/Hint/UIQuestGuideArrowDialog/Bubble"
SHOP_BUBBLE = "Shop/Mark/QuestGuide/QuestArrow/Hint/UIQuestGuideArrowDialog/Bubble"
# No quest's bubble shows in a colony without its hint.
NO_HINT = "expect count UIQuestGuideArrowDialog 0\n"


def hinted(bubble):
    """Once the bubble has stood for a second."""
    return f"until visible {bubble}\nwait 1\n"


# Hub 5 with its quest claimed, so that quest 31 leads into the station, whose hint finds no place just above the bars.
STATION = "progress 5\n" + START
# Hub 3 in German, started again on quest 19, which leads into the shop.
SHOP = "progress 3\nlanguage De\n" + START
SHOP_QUEST = "quest 19\nrestart\n" + START
# The colony dragged up a little and back, again and again, from the frame after the last command before it, with
# every frame timed: a sector's texts come up beside the bottom bar's hint and go again.
DRAGS = ("timing start {quality}\n" + "drag 360 500 360 487\nwait 0.7\ndrag 360 487 360 500\nwait 0.7\n" * 4
         + "timing stop\n")


# Each window that shows a model or portraits, opened by a player of the finished game for the first time since the
# start, with every frame timed from the tap; each is closed again before the next.
WINDOWS = """tap Barracks
wait 1
timing mark barracks
tap UIBarracksMercenaryScrollItem@1
wait 1
timing mark mercenary
tap UIMercenaryInfoWindow/Close
until no window UIMercenaryInfoWindow
tap MercenaryMode/Catalog
wait 1
timing mark catalog
tap UICatalogScrollItem@3
wait 1
timing mark catalog-entry
tap UICatalogInfoWindow/Close
until no window UICatalogInfoWindow
tap UICatalogWindow/Close
until no window UICatalogWindow
tap MercenaryMode/Synthesis
wait 1
timing mark synthesis
tap UIMercenarySynthesisWindow/Close
until no window UIMercenarySynthesisWindow
tap UIBarracksWindow/Close
until no window UIBarracksWindow
tap Shop
wait 1
timing mark shop
tap Chest2/Ten
wait 0.5
tap Draw
until text "Tap to open"
tap Touch
until text "Tap to continue"
timing mark draw
tap Skip
until visible Done
wait 1
timing mark draw-result
tap Done
wait 0.5
tap UIShopWindow/Close
until no window UIShopWindow
open UILoginGiftWindow
wait 1
timing mark daily-gift
tap Ok
until no window UILoginGiftWindow
"""
# The defense of the last hub, from its window to the first second of the battle. The window opens as the invasion
# notice's does.
DEFENSE_WINDOW = f"open UIDefenseWindow {LAST_HUB} 600\nuntil window UIDefenseWindow\nwait 1\ntiming mark defense\n"
DEPLOYING = """tap UIMercenaryDeployPanelItem@1
until window UIMercenarySelectWindow
wait 1
timing mark select
tap UIMercenarySelectWindow/Close
until no window UIMercenarySelectWindow
tap AutoDeploy
wait 1
timing mark deploy
"""
BATTLE_START = """tap Battle
until window UIBattleVsWindow
timing mark versus
until 60 state DefenseBattle
wait 1
timing mark battle-start
"""
# The finished game's barracks has less room than a ten-draw needs.
ROOM = """request AddCurrency {"currencyType": "Gem", "addValue": "100"}
request ExpandMercenarySlot
"""
VICTORY = """until 150 window UINormalPlanetBattleResultVictoryWindow
wait 1
timing mark victory
"""


def timed(script):
    """From the finished game's start, with a frame drawn before it so that its loads meet an open display as in the
    game, and its colony drawn for 2 seconds; the last line of figures is the script's own, from `timing stop`."""
    return plainly("progress end\nmeasure 0.034 {quality}\n" + START + f"invade {LAST_HUB}\nmeasure 2 {{quality}}\n"
                   + script + "timing stop\n")


SCENES = {
    "new-colony": plainly(START + "wait 5\n"),
    "late-colony": plainly("progress end\n" + START + "wait 5\n"),
    "eight-hubs": plainly(THRIVING + "wait 5\n"),
    "defense-19": defense(19),
    "defense-25": defense(25),
    "wormhole-40": wormhole(),
    "defense-19-opening": defense(19, opening=True),
    "defense-25-opening": defense(25, opening=True),
    "wormhole-40-opening": wormhole(opening=True),
    "first-openings": timed(ROOM + "timing start {quality}\n" + WINDOWS + DEFENSE_WINDOW + DEPLOYING + BATTLE_START
                            + VICTORY),
    "battle-start": timed(DEFENSE_WINDOW.replace("timing mark defense\n", "") + "tap AutoDeploy\nwait 1\n"
                          + "measure 1 {quality}\ntiming start {quality}\n" + BATTLE_START),
    "station-hint": plainly(STATION + CLAIM + hinted(STATION_BUBBLE)),
    "station-plain": plainly(STATION + "wait 1.5\n" + NO_HINT),
    "shop-hint": plainly(SHOP + SHOP_QUEST + hinted(SHOP_BUBBLE)),
    "shop-plain": plainly(SHOP + "wait 1.5\n" + NO_HINT),
    "shop-hint-dragged": plainly(SHOP + SHOP_QUEST + hinted(SHOP_BUBBLE) + DRAGS),
    "shop-plain-dragged": plainly(SHOP + "wait 1.5\n" + NO_HINT + DRAGS),
    "station-hint-dragged": plainly(STATION + CLAIM + hinted(STATION_BUBBLE) + DRAGS),
    "station-plain-dragged": plainly(STATION + "wait 1.5\n" + NO_HINT + DRAGS),
}
TIMED = {"first-openings", "battle-start"}
# Scenes that time their own frames, with `timing`.
OWN_TIMING = TIMED | {"shop-hint-dragged", "shop-plain-dragged", "station-hint-dragged", "station-plain-dragged"}
# A quest's hint that stands in the colony, each scene beside the same colony without it.
HINTS = [scene for scene in SCENES if scene.startswith(("station-", "shop-"))]
SETTLED = [scene for scene in SCENES
           if not scene.endswith("-opening") and scene not in OWN_TIMING and scene not in HINTS]
# What `measure` prints first; a build from before triangles were counted leaves them out.
FIGURES = re.compile(r"frame ([\d.]+) ms, 95th percentile ([\d.]+), 99th percentile ([\d.]+), worst ([\d.]+), "
                     r"processors ([\d.]+); (\d+) draw calls;(?: (\d+) triangles;)?"
                     r"(?: placing hints [\d.]+ ms, 99th percentile ([\d.]+), worst [\d.]+;)?")


def load():
    return " ".join(f"{value:.1f}" for value in os.getloadavg())


def playtest(build, script, *arguments):
    """What the script printed."""
    # From a file of its own, which a restart reads again.
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as scripts:
        played = Path(scripts) / "scene.play"
        played.write_text(script)
        done = subprocess.run([str(build / "playtest"), *arguments, "--data-dir", folder, str(played)],
                              capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"a script did not play on {build}:\n{done.stdout}{done.stderr}")
    return done.stdout


MARK = re.compile(r"^([\w-]+): frame .* worst ([\d.]+),", re.MULTILINE)
LOADING = re.compile(r"^loading screen ([\d.]+) s, (\d+) frames, worst ([\d.]+) ms", re.MULTILINE)


def measure(build, script, options, timed=False):
    """The scene's figures, then for a timed one the worst frame of each marked stretch and the loading screen's
    seconds."""
    script = script.replace("{quality}", options.quality)
    if not timed:
        script += f"measure {options.frames / 30:.3f} {options.quality}\n"
    printed = playtest(build, script, "--size", options.size)
    # The last measurement is the scene's; one before it only draws the lead-in.
    figures = [float(figure) if figure else math.nan for figure in FIGURES.findall(printed)[-1]]
    marks = {name: float(worst) for name, worst in MARK.findall(printed)}
    loading = LOADING.search(printed)
    return figures, marks, float(loading.group(1)) if loading else math.nan


def report(scene, rounds):
    """Prints the medians of a scene's rounds, given by build, a line for each build, and for a timed one its loading
    screen and its worst frames."""
    for build in rounds:
        medians = [statistics.median(figures) for figures in zip(*(figures for figures, _, _ in rounds[build]))]
        times, (calls, triangles, placing) = medians[:5], medians[5:]
        print(f"{scene:<19} {str(build)[-24:]:<24}" + "".join(f" {figure:6.1f}" for figure in times)
              + f" {calls:6.0f} " + (f"{triangles:7.0f}" if not math.isnan(triangles) else f"{'-':>7}")
              + (f" {placing:6.2f}" if not math.isnan(placing) else f" {'-':>6}"), flush=True)
        if scene in TIMED:
            loading = statistics.median(seconds for _, _, seconds in rounds[build])
            marks = rounds[build][0][1]
            worst = {name: statistics.median(round_marks[name] for _, round_marks, _ in rounds[build])
                     for name in marks}
            print(f"{'':<19}   loading screen {loading:.2f} s; worst frame: "
                  + ", ".join(f"{name} {value:.0f}" for name, value in worst.items()), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", nargs="?", default="build/release", type=Path, help="a build folder")
    parser.add_argument("--against", type=Path, help="another build folder, measured in turn with the first")
    parser.add_argument("--scenes", default=",".join(SETTLED),
                        help="a list among " + ", ".join(SCENES) + "; all those without -opening at first")
    parser.add_argument("--frames", type=int, default=300)
    parser.add_argument("--quality", default="Medium", choices=["Low", "Medium", "High"])
    parser.add_argument("--size", default="540x960", help="WxH")
    parser.add_argument("--rounds", type=int, default=1, help="each build plays each scene so often; medians are shown")
    parser.add_argument("--census", action="store_true",
                        help="instead of timing, print the triangles that each kind of thing drew in one frame, halfway "
                             "through the stretch that would be timed (on the first frame of an opening)")
    options = parser.parse_args()
    scenes = options.scenes.split(",")
    if unknown := set(scenes) - set(SCENES):
        sys.exit(f"no such scene: {', '.join(sorted(unknown))}")
    builds = [options.build] + ([options.against] if options.against else [])
    if options.census:
        for scene in scenes:
            for build in builds:
                script = SCENES[scene](build).replace("{quality}", options.quality)
                halfway = "" if scene.endswith("-opening") else f"wait {options.frames / 60:.3f}\n"
                printed = playtest(build, script + halfway + f"triangles {options.quality}\n", "--size", options.size)
                census = printed[printed.rfind("\n", 0, printed.rindex(" triangles in ")) + 1:]
                print(f"{scene} at {options.size}, {options.quality}, {build}:\n{census}", flush=True)
        return

    print(f"{options.frames} frames at {options.size}, {options.quality}, in ms; load {load()}")
    print(f"{'scene':<19} {'build':<24} {'mean':>6} {'p95':>6} {'p99':>6} {'worst':>6} {'cpu':>6} {'calls':>6} "
          f"{'tris':>7} {'place':>6}")
    scripts = {scene: {build: SCENES[scene](build) for build in builds} for scene in scenes}
    rounds = {scene: {build: [] for build in builds} for scene in scenes}
    # Round after round through all the scenes, so that scenes that are compared with each other, such as a hint's and
    # the same colony's without it, meet the same load as the builds do; each is printed after its last round.
    for turn in range(options.rounds):
        for scene in scenes:
            for build in builds:
                rounds[scene][build].append(measure(build, scripts[scene][build], options, scene in OWN_TIMING))
            if turn == options.rounds - 1:
                report(scene, rounds[scene])
    print(f"load {load()}")


main()
