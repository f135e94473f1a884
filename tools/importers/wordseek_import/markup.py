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


# An inline transcription: each glyph code follows this private character,
# which the source writer stores as the byte 0xFA (phonetic_pairs_writer), so
# that the entry view draws the run with the phonetic glyphs, as it draws the
# pronunciation lines the engine rewrites.
INLINE_PHONETIC = "\uE0FA"
OPENING_BRACKET_CODE, CLOSING_BRACKET_CODE = 126, 127


def inline_phonetic(codes: str) -> str:
    """A bracketed transcription inside a line (codes as PhoneticCodes.encode gives them)."""
    glyphs = chr(OPENING_BRACKET_CODE) + codes + chr(CLOSING_BRACKET_CODE)
    return "".join(INLINE_PHONETIC + c for c in glyphs)
