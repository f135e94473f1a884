"""American pronunciations: CMUdict's ARPAbet turned into KK transcriptions.

A transcription is a list of symbols: IPA letters (one or two characters,
such as 'æ' or 'tʃ') and the stress marks PRIMARY and SECONDARY, which stand
before the syllable they stress. The phonetic code table turns the symbols
into the bytes the dictionary stores.
"""
from __future__ import annotations

import lzma
from typing import Iterable

PRIMARY = "PRIMARY"
SECONDARY = "SECONDARY"

_VOWELS = {
    "IY": "i", "IH": "ɪ", "EY": "e", "EH": "ɛ", "AE": "æ", "AA": "ɑ", "AO": "ɔ",
    "OW": "o", "UH": "ʊ", "UW": "u", "AY": "aɪ", "AW": "aʊ", "OY": "ɔɪ",
}
_CONSONANTS = {
    "B": "b", "CH": "tʃ", "D": "d", "DH": "ð", "F": "f", "G": "g", "HH": "h",
    "JH": "dʒ", "K": "k", "L": "l", "M": "m", "N": "n", "NG": "ŋ", "P": "p",
    "R": "r", "S": "s", "SH": "ʃ", "T": "t", "TH": "θ", "V": "v", "W": "w",
    "Y": "j", "Z": "z", "ZH": "ʒ",
}

# Consonant clusters that may begin an English syllable; a stress mark goes
# before the longest such cluster in front of the stressed vowel.
_SINGLE_ONSETS = "p b t d k g f v θ ð s z ʃ ʒ h tʃ dʒ m n l r w j".split()
_CLUSTER_ONSETS = (
    "p l", "b l", "k l", "g l", "f l", "s l", "p r", "b r", "t r", "d r", "k r",
    "g r", "f r", "θ r", "ʃ r", "s w", "t w", "d w", "k w", "g w", "θ w", "h w",
    "s p", "s t", "s k", "s m", "s n", "s f", "s p l", "s p r", "s t r", "s k r",
    "s k w", "s k l", "p j", "b j", "k j", "g j", "f j", "v j", "m j", "h j",
    "s p j", "s k j", "n j", "l j")
_ONSETS = {(c,) for c in _SINGLE_ONSETS} | {tuple(c.split()) for c in _CLUSTER_ONSETS}
_VOWEL_SYMBOLS = set(_VOWELS.values()) | {"ə", "ʌ", "ɚ", "ɝ"}


def _vowel(phone: str, stress: str) -> str:
    if phone == "AH":
        return "ə" if stress == "0" else "ʌ"
    if phone == "ER":
        return "ɚ" if stress == "0" else "ɝ"
    return _VOWELS[phone]


def arpabet_to_kk(phones: Iterable[str], one_syllable_stress: bool = False) -> list[str]:
    """Converts ARPAbet phones (vowels with stress digits) to KK symbols.

    A word of one syllable shows no stress mark unless one_syllable_stress
    is set (for the parts of a compound). Raises KeyError for a phone that
    is not ARPAbet.
    """
    symbols: list[str] = []
    consonant_run = 0  # consonants since the last vowel
    for phone in phones:
        base, stress = phone.rstrip("012"), phone[len(phone.rstrip("012")):]
        if base in _CONSONANTS:
            symbols.append(_CONSONANTS[base])
            consonant_run += 1
            continue
        vowel = _vowel(base, stress)
        if stress in ("1", "2"):
            onset = _onset_length(symbols[len(symbols) - consonant_run:])
            symbols.insert(len(symbols) - onset, PRIMARY if stress == "1" else SECONDARY)
        symbols.append(vowel)
        consonant_run = 0
    return symbols if one_syllable_stress else _drop_lone_initial_secondary(symbols)


def _onset_length(consonants: list[str]) -> int:
    for take in range(len(consonants), 0, -1):
        if tuple(consonants[len(consonants) - take:]) in _ONSETS:
            return take
    return 0


def _drop_lone_initial_secondary(symbols: list[str]) -> list[str]:
    # One-syllable words in CMUdict sometimes carry only secondary stress
    # ('a' as AH2); a one-syllable KK transcription shows no stress at all.
    vowels = sum(1 for s in symbols if s in _VOWEL_SYMBOLS)
    if vowels <= 1:
        return [s for s in symbols if s not in (PRIMARY, SECONDARY)]
    return symbols


def parse_cmudict(lines: Iterable[str]) -> dict[str, list[str]]:
    """Maps each lowercase word to the phones of its first pronunciation.

    Alternatives 'word(2)' are skipped (their order does not follow the part
    of speech); trailing '# comments' are removed.
    """
    table: dict[str, list[str]] = {}
    for line in lines:
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        word, *phones = line.split()
        if "(" in word or not phones or word in table:
            continue
        table[word] = phones
    return table


def load_cmudict(path: str) -> dict[str, list[str]]:
    opener = lzma.open if path.endswith(".xz") else open
    with opener(path, "rt", encoding="utf-8") as f:
        return parse_cmudict(f)


# British spellings and their American forms, which CMUdict lists.
_AMERICAN_SPELLINGS = (("isation", "ization"), ("ise", "ize"), ("ising", "izing"),
                       ("ised", "ized"), ("iser", "izer"), ("yse", "yze"), ("our", "or"),
                       ("tre", "ter"), ("ogue", "og"))


def spellings(word: str) -> list[str]:
    """The word, then its American spellings where a British ending differs."""
    out = [word]
    for british, american in _AMERICAN_SPELLINGS:
        if british in word:
            out.append(word.replace(british, american))
    return out


class KkLookup:
    """KK transcriptions of headwords from a CMUdict table."""

    def __init__(self, table: dict[str, list[str]]):
        self._table = table

    def transcribe(self, word: str) -> list[str] | None:
        """The KK symbols of one word, or None when CMUdict does not have it.

        A word CMUdict lacks is tried in its American spelling, a prefix or
        suffix ('-gate') without its hyphen, and a hyphenated word as its
        parts, one after the other, each with its stress.
        """
        word = word.lower()
        phones = self._phones(word)
        if phones is not None:
            return self._convert(phones, False)
        parts = [p for p in word.split("-") if p]
        if len(parts) == 1 and parts[0] != word:  # a prefix or suffix ('-gate')
            phones = self._phones(parts[0])
            return self._convert(phones, False) if phones else None
        if len(parts) < 2:
            return None
        symbols: list[str] = []
        for part in parts:
            part_phones = self._phones(part)
            converted = self._convert(part_phones, True) if part_phones else None
            if converted is None:
                return None
            symbols += converted
        return symbols

    def _phones(self, word: str) -> list[str] | None:
        for spelling in spellings(word):
            if spelling in self._table:
                return self._table[spelling]
        return None

    @staticmethod
    def _convert(phones: list[str], one_syllable_stress: bool) -> list[str] | None:
        try:
            return arpabet_to_kk(phones, one_syllable_stress)
        except KeyError:
            return None
