"""Composing one Chinese -> English entry from the CC-CEDICT readings of a headword.

    書                      the record's first line (the search key)
    ~-書                    the header line the entry view shows
    ~G[shu1] ~Fㄕㄨ         each reading: numbered pinyin and Zhuyin
    ~C@1 book               its senses, numbered when there are several
    ~L量詞: 本[ben3] ...    classifiers and variants of the reading
"""
from __future__ import annotations

import re

from .cedict import Reading, Reference
from .markup import header_text, plain, sense_number
from .zhuyin import to_zhuyin

# 'trad|simp[pin1 yin1]' in glosses: the Big5 dictionary keeps the traditional form.
_CROSS_REFERENCE = re.compile(r"([^\s|\[\]/,;()]+)\|([^\s\[\]/,;()]+)")


def gloss(text: str) -> str:
    return _CROSS_REFERENCE.sub(r"\1", text)


def _reference(ref: Reference) -> str:
    return "%s[%s]" % (ref.traditional, ref.pinyin) if ref.pinyin else ref.traditional


def _reading_lines(reading: Reading) -> list[str]:
    pinyin = " ".join(reading.pinyin.split())
    lines = ["~G[%s] ~F%s" % (plain(pinyin), plain(to_zhuyin(pinyin)))]
    senses = [plain(gloss(s)) for s in reading.senses]
    senses = [s for s in senses if s]
    if len(senses) == 1:
        lines.append("~C" + senses[0])
    else:
        lines += ["~C%s %s" % (sense_number(i + 1), s) for i, s in enumerate(senses)]
    if reading.classifiers:
        lines.append("~L量詞: " + plain(", ".join(_reference(c) for c in reading.classifiers)))
    if reading.variants:
        lines.append("~L異體: " + plain(", ".join(_reference(v) for v in reading.variants)))
    return lines


def compose(headword: str, readings: list[Reading]) -> list[str]:
    """The stored lines (after the headword line) of a headword's entry."""
    lines = ["~-" + header_text(headword)]
    for reading in readings:
        lines += _reading_lines(reading)
    return lines
