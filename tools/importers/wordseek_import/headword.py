"""English headwords as the dictionary stores them: one line of ASCII."""
from __future__ import annotations

import unicodedata

MAX_BYTES = 127


def english_headword(word: str) -> str | None:
    """The stored form of an ECDICT word, or None when it cannot be one.

    White space runs become one space; letters with diacritics lose them
    (café -> cafe). A word that is still not ASCII, holds '@' (the homograph
    mark of the index) or is longer than 127 bytes is refused.
    """
    word = " ".join(word.split())
    if not word.isascii():
        decomposed = unicodedata.normalize("NFKD", word)
        word = "".join(c for c in decomposed if not unicodedata.combining(c))
    if not word or not word.isascii() or "@" in word or len(word) > MAX_BYTES:
        return None
    if any(ord(c) < 32 or ord(c) == 127 for c in word):
        return None
    return word
