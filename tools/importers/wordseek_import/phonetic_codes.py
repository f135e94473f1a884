"""Turning IPA transcriptions into the stored phonetic glyph codes.

The table lives in glyphtext/phonetic_codes.tsv (byte -> IPA symbol); this
module only reads it. A transcription is stored as one byte (64-127) per
symbol character; affricates and diphthongs are written as their parts.
"""
from __future__ import annotations

import csv
from typing import Iterable

from . import kk

# Characters the sources write for a symbol of the table.
_ALIASES = {
    "g": "ɡ",
    "ʧ": "tʃ", "ʤ": "dʒ",
    kk.PRIMARY: "ˈ", kk.SECONDARY: "ˌ",
}


class PhoneticCodes:
    """IPA symbols and their stored bytes, as given by the code table."""

    def __init__(self, byte_of_symbol: dict[str, int]):
        self._byte_of = byte_of_symbol

    @classmethod
    def from_tsv_lines(cls, lines: Iterable[str]) -> "PhoneticCodes":
        table: dict[str, int] = {}
        for row in csv.DictReader(lines, delimiter="\t"):
            if row["byte"].strip() == "-":
                continue  # reached only by plain bytes outside transcriptions
            code = int(row["byte"])
            if not 64 <= code <= 127:
                raise ValueError("phonetic code %d outside 64-127" % code)
            symbol = row["ipa"]
            if code in (126, 127):
                continue  # the brackets are added by the engine, never stored
            table.setdefault(symbol, code)
        return cls(table)

    @classmethod
    def load(cls, path: str) -> "PhoneticCodes":
        with open(path, encoding="utf-8", newline="") as f:
            return cls.from_tsv_lines(f)

    def encode(self, symbols: Iterable[str]) -> str | None:
        """The stored bytes (as a str of code points 64-127) of a transcription,
        or None when a symbol has no code."""
        out = []
        for symbol in symbols:
            for ch in _ALIASES.get(symbol, symbol):
                ch = _ALIASES.get(ch, ch)
                code = self._byte_of.get(ch)
                if code is None:
                    return None
                out.append(chr(code))
        return "".join(out) if out else None

    def word_space(self) -> str:
        return chr(self._byte_of[" "])
