#!/usr/bin/env python3
"""Compiles the table and string sources into the encrypted tables that the game loads.

Usage: build_tables.py <assets dir> <out dir>

The source format is described in docs/content.md.
"""

import base64
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from table_source import Content, SourceError


def read_cipher_pair(path):
    """The key and IV of the `table` pair, or None when the pair is empty and tables ship as plain text."""
    block = re.search(r"^table:.*\n((?:[ \t]+.*\n?)*)", path.read_text(encoding="utf-8"), re.MULTILINE)
    if not block:
        raise SourceError(path, "expected a `table` pair")
    texts = dict(re.findall(r"^\s+(key|iv):[ \t]*\"?([^\s\"]*)", block[1], re.MULTILINE))
    if not texts.get("key") or not texts.get("iv"):
        return None
    try:
        key, iv = (base64.b64decode(texts[name], validate=True) for name in ("key", "iv"))
    except ValueError:
        raise SourceError(path, "the `table` pair is not Base64") from None
    if len(key) not in (16, 24, 32) or len(iv) != 16:
        raise SourceError(path, "the `table` pair needs a key of 16, 24 or 32 bytes and an IV of 16")
    return key, iv


def encrypt(plain, pair):
    key, iv = pair
    command = ["openssl", "enc", f"-aes-{len(key) * 8}-cbc", "-base64", "-A", "-K", key.hex(), "-iv", iv.hex()]
    # Not check=True: its exception would print the command, and with it the key.
    result = subprocess.run(command, input=plain, capture_output=True, check=False)
    if result.returncode != 0:
        raise SourceError("openssl enc", f"failed with status {result.returncode}")
    return result.stdout.strip()


def build(assets, out):
    pair = read_cipher_pair(assets / "settings" / "AESSettings.yaml")
    texts = Content(assets, Path(__file__).resolve().parents[2] / "src").compile()
    folder = out / "Table"
    folder.mkdir(parents=True, exist_ok=True)

    def write(name):
        plain = texts[name].encode("utf-8")
        (folder / f"{name}Table.txt").write_bytes(encrypt(plain, pair) if pair else plain)

    with ThreadPoolExecutor() as pool:
        list(pool.map(write, texts))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        build(Path(sys.argv[1]), Path(sys.argv[2]))
    except (SourceError, OSError) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
