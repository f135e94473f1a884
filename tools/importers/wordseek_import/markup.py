"""Small helpers for writing entry markup text."""
from __future__ import annotations

import re

_CONTROL = re.compile(r"[\x00-\x08\x0b-\x1f\x7f]")


def plain(text: str) -> str:
    """Text made safe inside a markup run: '~' would start a code and '@' or
    '%' before a digit would draw a small digit, so each is doubled (the view
    shows a doubled mark once). Control characters become spaces and runs of
    white space one space."""
    text = _CONTROL.sub(" ", text.replace("\t", " "))
    text = text.replace("~", "~~").replace("@", "@@").replace("%", "%%")
    return " ".join(text.split())


def sense_number(n: int) -> str:
    """A sense number drawn small: '@' before each digit ('@1@2' for 12)."""
    return "".join("@" + d for d in str(n))


def header_text(text: str) -> str:
    """Text of a '~-' header line, which the view shows as it stands (no
    codes are read inside it)."""
    return " ".join(_CONTROL.sub(" ", text).split())
