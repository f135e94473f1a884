"""Simplified to Traditional Chinese (Taiwan usage) with the opencc program."""
from __future__ import annotations

import os
import subprocess
import tempfile
from typing import Sequence

CONFIG = "s2twp.json"


class ConversionError(RuntimeError):
    pass


def to_traditional(texts: Sequence[str], config: str = CONFIG) -> list[str]:
    """Converts many one-line texts in a single run of opencc.

    Every text must be one line (no line feed); the result has the same
    length and order. Raises ConversionError when opencc fails or returns
    another number of lines.
    """
    for text in texts:
        if "\n" in text or "\r" in text:
            raise ConversionError("opencc: a text holds a line break")
    if not texts:
        return []
    with tempfile.TemporaryDirectory(prefix="wordseek-opencc-") as folder:
        source = os.path.join(folder, "in.txt")
        target = os.path.join(folder, "out.txt")
        with open(source, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(texts) + "\n")
        result = subprocess.run(["opencc", "-c", config, "-i", source, "-o", target],
                                capture_output=True, text=True)
        if result.returncode != 0:
            raise ConversionError("opencc failed: " + result.stderr.strip())
        with open(target, encoding="utf-8", newline="\n") as f:
            converted = f.read().split("\n")
    if converted and converted[-1] == "":
        converted.pop()
    if len(converted) != len(texts):
        raise ConversionError("opencc returned %d lines for %d" % (len(converted), len(texts)))
    return converted
