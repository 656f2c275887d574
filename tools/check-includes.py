#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
LAYERS = [("engine/",), ("platform/",), ("framework/",), ("data/",), ("model/",), ("server/",), ("app/services/",),
          ("world/", "ui/"), ("app/startup/", "main.cpp")]
PROTOTYPE = "prototype/"
PROTOTYPE_STANDS_ON = "ui/"


def rank(path):
    return next((index for index, folders in enumerate(LAYERS) if path.startswith(folders)), None)


def may_include(source, header):
    if header.startswith(PROTOTYPE):
        return source.startswith(PROTOTYPE)
    own = rank(PROTOTYPE_STANDS_ON if source.startswith(PROTOTYPE) else source)
    return own is not None and rank(header) is not None and rank(header) <= own


def faults():
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        source = file.relative_to(SOURCES).as_posix()
        for number, line in enumerate(file.read_text().splitlines(), 1):
            if (include := re.match(r'#include "(.+)"', line)) and not may_include(source, include[1]):
                yield f"src/{source}:{number}: {include[1]} is not in this layer or one below it"


sys.exit("\n".join(faults()) or None)
