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


# A sense that notes how Taiwan reads the word: "Taiwan pr. [xing1 qi2]".
_TAIWAN_READING = re.compile(r"Taiwan pr\. \[([^\]]+)\]")


_SYLLABLE = re.compile(r"[A-Za-zü:]+[1-5]")

# character -> (its Mainland syllable, its Taiwan syllable), from the notes of
# one-character entries ("期 [qi1] ... Taiwan pr. [qi2]").
TaiwanCharacters = dict[str, tuple[str, str]]


def noted_taiwan_reading(reading: Reading) -> str | None:
    """The Taiwan reading a sense notes, with as many syllables as the
    reading's own ("[xia4hai2]" is read as two), or None."""
    own = reading.pinyin.split()
    for sense in reading.senses:
        match = _TAIWAN_READING.search(sense)
        if match:
            syllables = _SYLLABLE.findall(match.group(1))
            if len(syllables) == len(own):
                return " ".join(syllables)
    return None


def taiwan_characters(groups: dict[str, list[Reading]]) -> TaiwanCharacters:
    out: TaiwanCharacters = {}
    for headword, readings in groups.items():
        if len(headword) != 1:
            continue
        for reading in readings:
            taiwan = noted_taiwan_reading(reading)
            if taiwan and headword not in out:
                out[headword] = (reading.pinyin.strip().lower(), taiwan)
    return out


def taiwan_pinyin(reading: Reading, characters: TaiwanCharacters | None = None) -> str:
    """The pinyin that Zhuyin is written from: the Taiwan reading that a
    sense notes; else each character read as its own entry notes for
    Taiwan, where the word reads it as Mainland does (星期 xing1 qi1 ->
    xing1 qi2); else the entry's pinyin."""
    noted = noted_taiwan_reading(reading)
    if noted:
        return noted
    syllables = reading.pinyin.split()
    if characters and len(syllables) == len(reading.traditional):
        syllables = [characters[c][1] if c in characters and characters[c][0] == s.lower() else s
                     for c, s in zip(reading.traditional, syllables)]
    return " ".join(syllables)


def _reading_lines(reading: Reading, characters: TaiwanCharacters | None) -> list[str]:
    pinyin = " ".join(reading.pinyin.split())
    zhuyin = to_zhuyin(taiwan_pinyin(reading, characters))
    lines = ["~G[%s] ~F%s" % (plain(pinyin), plain(zhuyin))]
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


def compose(headword: str, readings: list[Reading],
            characters: TaiwanCharacters | None = None) -> list[str]:
    """The stored lines (after the headword line) of a headword's entry;
    characters gives the Taiwan readings of single characters."""
    lines = ["~-" + header_text(headword)]
    for reading in readings:
        lines += _reading_lines(reading, characters)
    return lines
