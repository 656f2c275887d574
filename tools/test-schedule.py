#!/usr/bin/env python3
"""Foretells how long ctest takes to run a build's tests in parallel on a fresh clone, from each test's seconds.

Usage: test-schedule.py BUILD_FOLDER [--jobs N] [--times FILE]... [--listing FILE]
       test-schedule.py --costs OPTIMISED_TIMES SANITIZED_TIMES

A fresh clone has no record of earlier runs, so ctest starts its tests in the order that their COST and their
dependencies give. This plays that order on N slots, with each test lasting as long as the files of times say (a
CTestCostData.txt, or lines of NAME SECONDS; a later file overrides an earlier), and prints the wall time, the tests
that end last, and the tests longer than a tenth of the wall time that no test waits for and that have no cost. A test
that no file names lasts no time. Nothing is run: the tests are read from ctest --show-only, or from what it printed
into the listing.

--costs prints the lines of tests/costs.txt from the times of a fresh clone's first run in each build: every test that
took at least 10 s optimised or 60 s under the sanitizers, but the sweep of the quests' guides and the saves that the
journeys start from, whose order tests/CMakeLists.txt gives.
"""
import argparse
import heapq
import json
import os
import pathlib
import re
import subprocess


def read_tests(build, listing=None):
    if listing:
        listing = pathlib.Path(listing).read_text()
    else:
        listing = subprocess.run(["ctest", "--test-dir", str(build), "--show-only=json-v1"], capture_output=True,
                                 text=True, check=True).stdout
    tests = []
    for test in json.loads(listing)["tests"]:
        properties = {entry["name"]: entry["value"] for entry in test.get("properties", [])}
        tests.append((test["name"], properties))
    return tests


def read_times(paths):
    seconds = {}
    for path in paths:
        if not pathlib.Path(path).exists():
            raise SystemExit(f"{path}: no times; a run of ctest in that build records them")
        for line in pathlib.Path(path).read_text().splitlines():
            words = line.split()
            if line.startswith("---"):
                break
            if len(words) >= 2 and not line.startswith("#"):
                seconds[words[0]] = float(words[-1])
    return seconds


def dependencies(tests):
    """What each test waits for: its DEPENDS, and the tests that set up the fixtures it requires."""
    setups = {}
    for name, properties in tests:
        for fixture in properties.get("FIXTURES_SETUP", []):
            setups.setdefault(fixture, []).append(name)
    names = {name for name, _ in tests}
    waits = {}
    for name, properties in tests:
        before = {other for other in properties.get("DEPENDS", []) if other in names}
        for fixture in properties.get("FIXTURES_REQUIRED", []):
            before.update(setup for setup in setups.get(fixture, []) if setup != name)
        waits[name] = before
    return waits


def start_order(tests, waits):
    """ctest's order: the deepest level of dependencies first, each level by falling COST, ties in listed order."""
    position = {name: index for index, (name, _) in enumerate(tests)}
    cost = {name: float(properties.get("COST", 0)) for name, properties in tests}
    levels = [set(position)]
    while levels[-1]:
        deeper = set().union(*(waits[name] for name in levels[-1]))
        levels[-1] -= deeper
        levels.append(deeper)
    order, placed = [], set()
    for level in reversed(levels[:-1]):
        for name in sorted(level, key=lambda name: (-cost[name], position[name])):
            if name not in placed:
                order.append(name)
                placed.add(name)
    return order


def play(order, waits, seconds, jobs):
    """Each test's start and end when a free slot takes the first test in the order whose dependencies are done."""
    waiting = {name: set(waits[name]) for name in order}
    left, running, times, clock = list(order), [], {}, 0.0
    while left or running:
        for name in list(left):
            if len(running) == jobs:
                break
            if not waiting[name]:
                left.remove(name)
                end = clock + seconds.get(name, 0.0)
                times[name] = (clock, end)
                heapq.heappush(running, (end, name))
        if not running:
            raise SystemExit(f"these wait for each other: {', '.join(left[:5])}")
        clock, done = heapq.heappop(running)
        for name in left:
            waiting[name].discard(done)
    return times


def print_costs(optimised_times, sanitized_times):
    optimised, sanitized = read_times([optimised_times]), read_times([sanitized_times])
    ordered_elsewhere = re.compile(r"journeys/quests/guides-.*|played-saves/.*")
    names = [name for name in {**optimised, **sanitized}
             if not ordered_elsewhere.fullmatch(name)
             and (optimised.get(name, 0) >= 10 or sanitized.get(name, 0) >= 60)]
    width = max(map(len, names), default=0)
    print("# The seconds of the longest tests, optimised and under the sanitizers, as a fresh clone's first run took them:")
    print("# ctest starts the costliest first. Written by tools/test-schedule.py --costs (docs/testing.md).")
    for name in sorted(names, key=lambda name: (-sanitized.get(name, 0), -optimised.get(name, 0))):
        print(f"{name:<{width}} {optimised.get(name, 0):6.0f} {sanitized.get(name, 0):6.0f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", type=pathlib.Path, nargs="?")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--times", action="append", help="default: the build's own CTestCostData.txt")
    parser.add_argument("--listing", help="what ctest --show-only=json-v1 printed, in place of asking it")
    parser.add_argument("--last", type=int, default=10, help="how many of the last tests to print")
    parser.add_argument("--costs", nargs=2, metavar=("OPTIMISED_TIMES", "SANITIZED_TIMES"))
    arguments = parser.parse_args()
    if arguments.costs:
        return print_costs(*arguments.costs)
    if not arguments.build:
        parser.error("name the build folder")

    tests = read_tests(arguments.build, arguments.listing)
    seconds = read_times(arguments.times or [arguments.build / "Testing/Temporary/CTestCostData.txt"])
    waits = dependencies(tests)
    order = start_order(tests, waits)
    times = play(order, waits, seconds, arguments.jobs)

    wall = max((end for _, end in times.values()), default=0.0)
    print(f"{len(tests)} tests on {arguments.jobs} slots: {wall:.0f} s, {sum(seconds.get(name, 0) for name in order):.0f}"
          " s of tests")
    print(f"\nthe last {arguments.last} to end (start, end, seconds, place in the order):")
    for name in sorted(times, key=lambda name: times[name][1])[-arguments.last:]:
        start, end = times[name]
        print(f"  {start:7.0f} {end:7.0f} {end - start:7.0f}  #{order.index(name) + 1:<4} {name}")
    awaited = set().union(*waits.values())
    costless = [name for name, properties in tests
                if "COST" not in properties and name not in awaited and seconds.get(name, 0) > wall / 10]
    if costless:
        print("\nlonger than a tenth of the wall time, with no COST:")
        for name in costless:
            print(f"  {seconds[name]:7.0f}  {name}")


if __name__ == "__main__":
    main()
