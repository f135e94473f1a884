"""American readings from espeak-ng for words CMUdict lacks and no rule can
make from its parts (runt, wraith, Basingstoke).

One batch run of `espeak-ng -q --ipa -v en-us` reads every word, one per line
(each ends with a full stop, so that no sound links it to the next one). Its
IPA is turned into ARPAbet phones with stress digits, so that the KK rules
(stress marks at syllable starts, symbols) are the same as for CMUdict's
readings. A reading with a symbol the table does not know is left out: no KK
rather than a wrong one.
"""
from __future__ import annotations

import subprocess
from typing import Sequence

COMMAND = ["espeak-ng", "-q", "--ipa", "-v", "en-us"]

# espeak-ng's symbols, longest first where one begins another.
_VOWELS = {
    "aɪə": ("AY", "AH"), "eɪ": ("EY",), "aɪ": ("AY",), "aʊ": ("AW",), "ɔɪ": ("OY",),
    "oʊ": ("OW",), "iː": ("IY",), "uː": ("UW",), "ɑː": ("AA",), "ɔː": ("AO",), "ɜː": ("ER",),
    "i": ("IY",), "ɪ": ("IH",), "ᵻ": ("IH",), "ɛ": ("EH",), "æ": ("AE",), "ɑ": ("AA",),
    "ɔ": ("AO",), "ʊ": ("UH",), "u": ("UW",), "ʌ": ("AH",), "ə": ("AH",), "ɐ": ("AH",),
    "ɚ": ("ER",), "ɜ": ("ER",), "a": ("AE",), "o": ("OW",), "e": ("EH",),
}
_CONSONANTS = {
    "tʃ": "CH", "dʒ": "JH", "p": "P", "b": "B", "t": "T", "d": "D", "k": "K", "g": "G",
    "ɡ": "G", "f": "F", "v": "V", "θ": "TH", "ð": "DH", "s": "S", "z": "Z", "ʃ": "SH",
    "ʒ": "ZH", "h": "HH", "m": "M", "n": "N", "ŋ": "NG", "l": "L", "ɹ": "R", "r": "R",
    "w": "W", "j": "Y", "ɾ": "T", "ʔ": "T", "x": "K",
}
_SYLLABIC = "\u0329"  # n̩, l̩: a consonant that is a syllable of its own
_STRESS = {"ˈ": "1", "ˌ": "2"}
_SYMBOLS = sorted(list(_VOWELS) + list(_CONSONANTS), key=len, reverse=True)


def ipa_to_arpabet(ipa: str) -> list[str] | None:
    """ARPAbet phones of one word of espeak-ng's IPA, or None when a symbol
    is unknown or the word has no vowel."""
    phones: list[str] = []
    stress = "0"
    i = 0
    while i < len(ipa):
        ch = ipa[i]
        if ch in _STRESS:
            stress = _STRESS[ch]
            i += 1
            continue
        if ch == "ː":
            i += 1
            continue
        symbol = next((s for s in _SYMBOLS if ipa.startswith(s, i)), None)
        if symbol is None:
            return None
        i += len(symbol)
        if i < len(ipa) and ipa[i] == _SYLLABIC:
            phones += ["AH0", _CONSONANTS[symbol]]
            i += 1
            continue
        if symbol in _CONSONANTS:
            if not (_CONSONANTS[symbol] == "R" and phones and phones[-1].startswith("ER")):
                phones.append(_CONSONANTS[symbol])  # (ɜːɹ is one ɝ in KK)
            continue
        for n, vowel in enumerate(_VOWELS[symbol]):
            phones.append(vowel + (stress if n == 0 else "0"))
        stress = "0"
    if not any(p[-1].isdigit() for p in phones):
        return None
    return phones


def spoken_readings(words: Sequence[str], command: Sequence[str] = COMMAND) -> dict[str, list[str]]:
    """ARPAbet readings of plain alphabetic words (others are skipped). An
    empty mapping when espeak-ng is missing or gives another number of
    lines than words."""
    plain = [w for w in dict.fromkeys(words) if w.isalpha() and w.isascii()]
    if not plain:
        return {}
    text = "".join(w + ".\n" for w in plain)
    try:
        result = subprocess.run(list(command), input=text, capture_output=True, text=True,
                                encoding="utf-8")
    except OSError:
        return {}
    lines = [l.strip() for l in result.stdout.splitlines() if l.strip()]
    if result.returncode != 0 or len(lines) != len(plain):
        return {}
    out = {}
    for word, ipa in zip(plain, lines):
        phones = ipa_to_arpabet(ipa) if " " not in ipa else None
        if phones:
            out[word.lower()] = phones
    return out
