"""American pronunciations: CMUdict's ARPAbet turned into KK transcriptions.

A transcription is a list of symbols: IPA letters (one or two characters,
such as 'æ' or 'tʃ') and the stress marks PRIMARY and SECONDARY, which stand
before the syllable they stress. The phonetic code table turns the symbols
into the bytes the dictionary stores.
"""
from __future__ import annotations

import lzma
from typing import Iterable

from .kk_derived import DerivedReadings, initialism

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
# Short vowels that cannot end a stressed syllable: after one of them the
# first consonant stays in that syllable (bed-room, pass-port, not be-droom).
_CHECKED_VOWELS = {"ɪ", "ɛ", "æ", "ʌ", "ʊ"}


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
    previous_checked = False  # the last vowel was a stressed short vowel
    for phone in phones:
        base, stress = phone.rstrip("012"), phone[len(phone.rstrip("012")):]
        if base in _CONSONANTS:
            symbols.append(_CONSONANTS[base])
            consonant_run += 1
            continue
        vowel = _vowel(base, stress)
        if stress in ("1", "2"):
            onset = onset_length(symbols[len(symbols) - consonant_run:], previous_checked)
            symbols.insert(len(symbols) - onset, PRIMARY if stress == "1" else SECONDARY)
        symbols.append(vowel)
        consonant_run = 0
        previous_checked = stress in ("1", "2") and vowel in _CHECKED_VOWELS
    return symbols if one_syllable_stress else _drop_lone_initial_secondary(symbols)


def onset_length(consonants: list[str], after_checked_vowel: bool = False) -> int:
    """How many of the consonants between two vowels begin the second
    syllable: the longest legal English onset, leaving the first consonant to
    a stressed short vowel before them (which no syllable may end with)."""
    if after_checked_vowel and consonants:
        consonants = consonants[1:]
    for take in range(len(consonants), 0, -1):
        if tuple(consonants[len(consonants) - take:]) in _ONSETS:
            return take
    return 0


def primary_syllable(symbols: list[str]) -> int | None:
    """The number (from 0) of the syllable a transcription stresses most, or
    None without a primary stress mark: the vowels before the mark."""
    if PRIMARY not in symbols:
        return None
    return sum(1 for s in symbols[:symbols.index(PRIMARY)] if s in _VOWEL_SYMBOLS)


def one_primary_stress(symbols: list[str]) -> list[str]:
    """A plain word keeps its first primary stress; later ones become
    secondary (CMUdict marks both parts of many compounds primary)."""
    out, seen = [], False
    for s in symbols:
        if s == PRIMARY:
            s = SECONDARY if seen else PRIMARY
            seen = True
        out.append(s)
    return out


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


def load_cmudict_readings(path: str) -> dict[str, list[list[str]]]:
    """Every reading of each word that CMUdict reads in several ways
    (read(2), lead(2)), in CMUdict's order."""
    opener = lzma.open if path.endswith(".xz") else open
    readings: dict[str, list[list[str]]] = {}
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            word, *phones = line.split()
            if phones:
                readings.setdefault(word.split("(", 1)[0], []).append(phones)
    return {w: r for w, r in readings.items() if len(r) > 1}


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


# Abbreviations that CMUdict reads as another word (dr as "drive"); each is
# read as the word it stands for, unless written in capitals. Other words without a vowel letter keep
# CMUdict's reading only when it spells them letter by letter (TV, BBC).
ABBREVIATIONS = {"dr": "doctor", "mr": "mister", "mrs": "missus", "ms": "miz",
                 "jr": "junior", "sr": "senior", "st": "saint", "ft": "foot",
                 "pt": "pint", "yd": "yard", "hr": "hour", "pp": "pages", "vs": "versus"}
_VOWEL_LETTERS = set("aeiouy")


def pronounced_letters(word: str, phones: list[str]) -> bool:
    """True when phones read each letter of word by its name (one vowel a
    letter, three for w)."""
    vowels = sum(1 for p in phones if p[-1:] in "012")
    return vowels == sum(3 if c == "w" else 1 for c in word if c.isalpha())


def closest_to(candidates: list[list[str]], british: str) -> list[str]:
    """The candidate KK transcription that differs least from a British one
    (both as symbol lists without stress); the first on a tie."""
    target = _comparable("".join(british))
    return min(candidates, key=lambda c: _distance(_comparable("".join(
        s for s in c if s not in (PRIMARY, SECONDARY))), target))


# Both transcriptions written with the same few letters: vowels by quality,
# no length or stress marks, no r after a vowel (the British reading drops it).
_COMPARABLE = (("ː", ""), ("ˈ", ""), ("ˌ", ""), ("ɪ", "i"), ("ʊ", "u"), ("ɛ", "e"),
               ("æ", "a"), ("ɑ", "a"), ("ɒ", "a"), ("ʌ", "a"), ("ɔ", "o"), ("ɚ", "ə"),
               ("ɝ", "ə"), ("ɜ", "ə"), ("ɡ", "g"), ("əu", "o"), ("ou", "o"), ("ei", "e"))


def _comparable(text: str) -> str:
    for old, new in _COMPARABLE:
        text = text.replace(old, new)
    out = []
    for i, ch in enumerate(text):
        after = text[i + 1] if i + 1 < len(text) else ""
        if ch == "r" and out and out[-1] in "aeiouə" and after not in "aeiouə":
            continue
        out.append(ch)
    return "".join(out)


def _distance(a: str, b: str) -> int:
    previous = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        current = [i]
        for j, y in enumerate(b, 1):
            current.append(min(previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (x != y)))
        previous = current
    return previous[-1]


class KkLookup:
    """KK transcriptions of headwords from a CMUdict table."""

    def __init__(self, table: dict[str, list[str]],
                 alternatives: dict[str, list[list[str]]] | None = None,
                 derived: DerivedReadings | None = None):
        """alternatives: every reading of the words CMUdict reads in several
        ways; derived: readings of words CMUdict lacks (kk_derived)."""
        self._table = table
        self._alternatives = alternatives or {}
        self._derived = derived
        self._spoken: dict[str, list[str]] = {}

    def missing(self, words) -> list[str]:
        """The words, of those given, that no reading is found for."""
        return [w for w in dict.fromkeys(words) if self.transcribe(w) is None]

    def add_spoken_readings(self, readings: dict[str, list[str]]) -> None:
        """Readings (ARPAbet, by lower-case word) used last, for words that
        neither CMUdict nor the rules of kk_derived read (espeak_readings)."""
        self._spoken.update(readings)

    def transcribe_like(self, word: str, british: str | None) -> list[str] | None:
        """The KK symbols of a word; of several CMUdict readings (read, lead,
        live), the one closest to the British reading when one is given."""
        readings = self._alternatives.get(word.lower())
        if not british or not readings or len(readings) < 2:
            return self.transcribe(word)
        converted = [c for c in (self._convert(p, False) for p in readings) if c]
        return one_primary_stress(closest_to(converted, british)) if converted else None

    def stress_pair(self, word: str) -> tuple[list[str], list[str]] | None:
        """The noun and the verb reading of a word that CMUdict reads with the
        stress on its first or on its second syllable (present, record,
        object): (first-stressed, second-stressed) KK symbols, or None."""
        readings = self._alternatives.get(word.lower(), [])
        by_stress: dict[int, list[str]] = {}
        for phones in readings:
            vowels = [p for p in phones if p[-1:] in "012"]
            stressed = [i for i, p in enumerate(vowels) if p.endswith("1")]
            if len(vowels) >= 2 and len(stressed) == 1 and stressed[0] in (0, 1):
                by_stress.setdefault(stressed[0], phones)
        if 0 not in by_stress or 1 not in by_stress:
            return None
        noun, verb = (self._convert(by_stress[i], False) for i in (0, 1))
        return (one_primary_stress(noun), one_primary_stress(verb)) if noun and verb else None

    def transcribe(self, word: str) -> list[str] | None:
        """The KK symbols of one word, or None when CMUdict does not have it.

        A word CMUdict lacks is tried in its American spelling, a prefix or
        suffix ('-gate') without its hyphen, and a hyphenated word as its
        parts, one after the other, each with its stress. A plain word is
        then read from its parts (kk_derived) when a DerivedReadings is given.
        """
        written, word = word, word.lower()
        if not _VOWEL_LETTERS & set(word) and word.isalpha():
            return self._abbreviation(word, written)
        phones = self._phones(word)
        if phones is None and self._derived is not None and self._derived.is_initialism(written):
            return self._letters(written)
        if phones is None and self._derived is not None and "-" not in word:
            phones = self._derived.phones(written)
        if phones is None:
            phones = self._spoken.get(word)
        if phones is not None:
            converted = self._convert(phones, False)
            return one_primary_stress(converted) if converted else None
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

    def _abbreviation(self, word: str, written: str) -> list[str] | None:
        # (ST in capitals is an initialism, not the abbreviation St)
        if word in ABBREVIATIONS and not (written.isupper() and len(written) > 1):
            return self.transcribe(ABBREVIATIONS[word])
        phones = self._table.get(word)
        if phones is None and self._derived is not None and self._derived.is_initialism(written):
            return self._letters(written)  # NHS: letter by letter
        elif phones is not None and not pronounced_letters(word, phones):
            return None
        if phones is None:
            return None
        converted = self._convert(phones, False)
        return one_primary_stress(converted) if converted else None

    @classmethod
    def _letters(cls, written: str) -> list[str] | None:
        names = initialism(written)
        if not names:
            return None
        symbols: list[str] = []
        for name in names:
            converted = cls._convert(name, True)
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
