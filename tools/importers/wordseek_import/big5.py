"""Keeping text within Big5 (code page 950): substitutions and a visible mark.

The dictionary stores Traditional Chinese as code page 950. A character that
the code page lacks is replaced by an equivalent from the substitution table
below, or, when there is none, by the visible mark MISSING, so that a reader
sees that something was there. Nothing is dropped silently: the number of
entries that needed a substitute or the mark is counted.
"""
from __future__ import annotations

import dataclasses
import functools
import subprocess
import unicodedata

from .markup import INLINE_PHONETIC

CODE_PAGE = "CP950"
CODE_PAGE_NUMBER = 950
MISSING = "□"

# Equivalents for characters outside code page 950: the usual Taiwan forms of
# a few characters, and ASCII spellings of symbols. Latin letters with
# diacritics lose the diacritic (see _without_diacritics).
SUBSTITUTIONS = {
    "絝": "褲", "坂": "阪", "噝": "嘶", "獁": "瑪", "嗬": "呵", "咔": "卡",
    "噼": "劈", "嘭": "砰", "擀": "桿", "煅": "鍛", "礆": "鹼", "鷀": "鶿",
    "―": "—", "〇": "○", "∶": "：", "≈": "~", "≤": "<=", "≥": ">=",
    "½": "1/2", "¼": "1/4", "¾": "3/4", "©": "(C)", "®": "(R)", "™": "(TM)",
    "ß": "ss", "æ": "ae", "Æ": "AE", "œ": "oe", "Œ": "OE", "ø": "o", "Ø": "O",
    "đ": "d", "ł": "l", "Ł": "L", "ı": "i", "\u00a0": " ",
    "″": "\"", "‐": "-", "‑": "-", "‒": "-", "−": "-",
    # Characters that Taiwan writes otherwise: enzyme 酵素, fistula 瘺.
    "酶": "酵素", "瘻": "瘺",
    # Symbols of a few glosses: fractions, superscript signs, music signs.
    "⅓": "1/3", "⅔": "2/3", "⅛": "1/8", "⁄": "/", "⁻": "-", "⁺": "+", "♯": "#", "♭": "b",
    "✓": "√",
    # Cyrillic letters in a few glosses, transliterated.
    "М": "M", "Г": "G", "Т": "T", "ы": "y", "л": "l", "е": "e", "б": "b",
}


@functools.lru_cache(maxsize=1)
def code_page_table() -> dict[str, bytes]:
    """Every non-ASCII character of the Basic Multilingual Plane that code
    page 950 holds, with its bytes.

    The table is the system's own converter (iconv's CP950), the one the
    dictionary compiler converts with; Python's cp950 codec holds a few more
    characters (Cyrillic, circled digits) that it would refuse.
    """
    chars = [chr(c) for c in range(0x80, 0x10000) if not 0xD800 <= c < 0xE000]
    result = subprocess.run(["iconv", "-c", "-f", "UTF-8", "-t", CODE_PAGE],
                            input="\n".join(chars).encode("utf-8"), capture_output=True)
    if result.returncode not in (0, 1):
        raise RuntimeError("iconv failed: " + result.stderr.decode(errors="replace"))
    encoded = result.stdout.split(b"\n")
    if len(encoded) != len(chars):
        raise RuntimeError("iconv returned %d lines for %d characters" % (len(encoded), len(chars)))
    return {ch: data for ch, data in zip(chars, encoded) if data}


def _encodable(ch: str) -> bool:
    return ch.isascii() or ch in code_page_table()


def encode(text: str) -> bytes | None:
    """The code page 950 bytes of text, or None when a character is missing."""
    table = code_page_table()
    out = bytearray()
    for ch in text:
        if ch.isascii():
            out += ch.encode("ascii")
        elif ch in table:
            out += table[ch]
        else:
            return None
    return bytes(out)


def _without_diacritics(ch: str) -> str | None:
    decomposed = unicodedata.normalize("NFKD", ch)
    base = "".join(c for c in decomposed if not unicodedata.combining(c))
    if base and base != ch and all(ord(c) < 128 for c in base):
        return base
    return None


@dataclasses.dataclass
class Big5Stats:
    entries_substituted: int = 0   # entries with at least one table substitute
    entries_marked: int = 0        # entries with at least one MISSING mark
    marked_characters: int = 0


class Big5Text:
    """Fits text into code page 950, keeping counts per entry.

    Call fit() for every text of an entry, then end_entry() once per entry.
    """

    def __init__(self) -> None:
        self.stats = Big5Stats()
        self._substituted = False
        self._marked = False

    def fit(self, text: str) -> str:
        if text.isascii():
            return text
        out = []
        for ch in text:
            if ch.isascii() or ch == INLINE_PHONETIC or _encodable(ch):
                out.append(ch)
                continue
            replacement = SUBSTITUTIONS.get(ch) or _without_diacritics(ch)
            if replacement is not None and all(_encodable(c) for c in replacement):
                out.append(replacement)
                self._substituted = True
            elif unicodedata.category(ch) in ("Mn", "Me", "Cf"):
                # Combining marks and format controls carry no letter of their own.
                self._substituted = True
            else:
                out.append(MISSING)
                self._marked = True
                self.stats.marked_characters += 1
        return "".join(out)

    def end_entry(self) -> None:
        self.stats.entries_substituted += self._substituted
        self.stats.entries_marked += self._marked
        self._substituted = self._marked = False


def is_big5(text: str) -> bool:
    """True when every character of the text is in code page 950."""
    return all(ch.isascii() or _encodable(ch) for ch in text)


def _valid_pair(lead: int, trail: int) -> bool:
    # The character test of the Traditional-Chinese search: lead A1-F9, trail
    # 40-7E or A1-FE, with shorter trail ranges after leads A3, C8 and F9.
    if not 0xA1 <= lead <= 0xF9:
        return False
    if not (0x40 <= trail <= 0x7E or 0xA1 <= trail <= 0xFE):
        return False
    last = {0xA3: 0xBF, 0xC8: 0xD4, 0xF9: 0xDC}.get(lead, 0xFE)
    return trail <= last


def is_big5_headword(text: str, max_bytes: int = 127) -> bool:
    """True when text can be a headword of the Traditional-Chinese index: all
    in code page 950, every double-byte character valid for the search, at
    least one of them, no white space or '@', at most max_bytes bytes."""
    if not text or "@" in text or any(ch.isspace() for ch in text):
        return False
    data = encode(text)
    if data is None or len(data) > max_bytes:
        return False
    i, pairs = 0, 0
    while i < len(data):
        if data[i] < 0x80:
            i += 1
            continue
        if i + 1 >= len(data) or not _valid_pair(data[i], data[i + 1]):
            return False
        pairs += 1
        i += 2
    return pairs > 0
