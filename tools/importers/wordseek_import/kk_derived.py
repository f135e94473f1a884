"""Readings of words that CMUdict lacks, made from words it has (ARPAbet).

Many frequent headwords are derived or compound words (unkindly, sightless,
thumbprint) or initialisms (NHS) that CMUdict does not list. Their reading is
put together from CMUdict's readings of their parts:

- an initialism (no vowel letter, or capitals only) is read letter by letter
  (initialism(), each letter's name a syllable of its own);
- a suffix (-ly, -ness, -less, -ful, -ment, -s, -ed, -ing, -er, ...) is added
  to the reading of its base, with the spelling rules undone (hurried ->
  hurry, making -> make, stopped -> stop) and -s / -ed voiced as the base ends;
- a prefix (un-, non-, over-, under-, out-, mis-, dis-) is put before a base
  read as above, with a secondary stress;
- a compound of two known words (both in CMUdict and in the word list given,
  the first at least four letters, the second three) takes the first word's stress as primary and
  the second's as secondary.
"""
from __future__ import annotations

from typing import Iterable

# Letter names in ARPAbet; in an initialism the last letter takes the primary stress.
LETTER_NAMES = {
    "a": "EY", "b": "B IY", "c": "S IY", "d": "D IY", "e": "IY", "f": "EH F",
    "g": "JH IY", "h": "EY CH", "i": "AY", "j": "JH EY", "k": "K EY", "l": "EH L",
    "m": "EH M", "n": "EH N", "o": "OW", "p": "P IY", "q": "K Y UW", "r": "AA R",
    "s": "EH S", "t": "T IY", "u": "Y UW", "v": "V IY", "w": "D AH B AH L Y UW",
    "x": "EH K S", "y": "W AY", "z": "Z IY",
}
MAX_INITIALISM = 6

PREFIXES = {"un": "AH2 N", "non": "N AA2 N", "over": "OW2 V ER0", "under": "AH2 N D ER0",
            "out": "AW2 T", "mis": "M IH2 S", "dis": "D IH2 S"}
# Suffixes whose sound does not depend on the base.
FIXED_SUFFIXES = {"ly": "L IY0", "ness": "N AH0 S", "less": "L AH0 S", "ful": "F AH0 L",
                  "ment": "M AH0 N T", "ments": "M AH0 N T S", "ship": "SH IH2 P",
                  "hood": "HH UH2 D", "ism": "IH2 Z AH0 M", "ist": "IH0 S T",
                  "ists": "IH0 S T S", "ish": "IH0 SH", "able": "AH0 B AH0 L",
                  "ing": "IH0 NG", "ings": "IH0 NG Z", "er": "ER0", "ers": "ER0 Z",
                  "est": "AH0 S T", "ward": "W ER0 D", "wards": "W ER0 D Z"}
_SUFFIXES_AFTER_VOWEL_DROP = ("ing", "ings", "er", "ers", "est", "ism", "ist", "ists",
                              "ish", "able", "ed")
_VOICELESS = {"P", "T", "K", "F", "TH", "S", "SH", "CH", "HH"}
_SIBILANTS = {"S", "Z", "SH", "ZH", "CH", "JH"}
MIN_PART = 3
MIN_COMPOUND_LEAD = 4  # con+formation is no compound


def _split(text: str) -> list[str]:
    return text.split()


def _secondary(phones: list[str]) -> list[str]:
    return [p[:-1] + "2" if p.endswith("1") else p for p in phones]


class DerivedReadings:
    def __init__(self, table: dict[str, list[str]], known_words: Iterable[str] = ()):
        self._table = table
        self._known = {w.lower() for w in known_words}

    def phones(self, word: str) -> list[str] | None:
        """ARPAbet phones of a word CMUdict lacks, or None when no rule fits.
        word is as the headword writes it (capitals mark an initialism)."""
        lower = word.lower()
        if not lower.isalpha() or self.is_initialism(word):
            return None
        return self._affixed(lower) or self._compound(lower)

    @staticmethod
    def is_initialism(word: str) -> bool:
        """True for a word read letter by letter (initialism): no vowel
        letter, or capitals only; at most six letters."""
        lower = word.lower()
        no_vowel = not set("aeiou") & set(lower)
        capitals = word.isupper() and len(word) > 1
        return (no_vowel or capitals) and len(word) <= MAX_INITIALISM

    def _affixed(self, word: str) -> list[str] | None:
        for prefix, sound in PREFIXES.items():
            rest = word[len(prefix):]
            if word.startswith(prefix) and len(rest) >= MIN_PART:
                base = self._table.get(rest) or self._suffixed(rest)
                if base:
                    return _split(sound) + base
        return self._suffixed(word)

    def _suffixed(self, word: str) -> list[str] | None:
        for suffix in sorted(set(FIXED_SUFFIXES) | {"s", "es", "ed", "d"}, key=len, reverse=True):
            stem = word[:-len(suffix)]
            if not word.endswith(suffix) or len(stem) < MIN_PART:
                continue
            for base in _bases(stem, suffix):
                phones = self._table.get(base)
                if phones:
                    return phones + _suffix_sound(suffix, phones)
        return None

    def _compound(self, word: str) -> list[str] | None:
        for cut in range(len(word) - MIN_PART, MIN_COMPOUND_LEAD - 1, -1):
            first, second = word[:cut], word[cut:]
            if first in self._known and second in self._known \
                    and first in self._table and second in self._table:
                return self._table[first] + _secondary(self._table[second])
        return None


def initialism(letters: str) -> list[list[str]] | None:
    """The letter names of an initialism, each its own syllable group: the
    last letter with the primary stress, the others with secondary ones."""
    names: list[list[str]] = []
    for i, letter in enumerate(letters.lower()):
        name = LETTER_NAMES.get(letter)
        if name is None:
            return None
        stress = "1" if i == len(letters) - 1 else "2"
        names.append([p + stress if p in ("EY", "IY", "EH", "AY", "OW", "UW", "AA")
                      else p + "0" if p == "AH" else p for p in name.split()])
    return names


def _bases(stem: str, suffix: str) -> list[str]:
    """The spellings of the base a suffix was added to (stopp-ed -> stop,
    mak-ing -> make, hurri-ed -> hurry, happi-ness -> happy)."""
    out = [stem]
    if stem.endswith("i"):
        out.append(stem[:-1] + "y")
    if suffix in _SUFFIXES_AFTER_VOWEL_DROP:
        out.append(stem + "e")
        if len(stem) > 2 and stem[-1] == stem[-2]:
            out.append(stem[:-1])
    if suffix == "es" and stem.endswith("i"):
        out.append(stem[:-1] + "y")
    return out


def _suffix_sound(suffix: str, base: list[str]) -> list[str]:
    last = base[-1].rstrip("012")
    if suffix in ("s", "es"):
        if last in _SIBILANTS:
            return ["IH0", "Z"]
        return ["S"] if last in _VOICELESS else ["Z"]
    if suffix in ("ed", "d"):
        if last in ("T", "D"):
            return ["IH0", "D"]
        return ["T"] if last in _VOICELESS else ["D"]
    return _split(FIXED_SUFFIXES[suffix])
