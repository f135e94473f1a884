"""Which ECDICT rows make the built-in pocket dictionary."""
from __future__ import annotations

from .ecdict import Row

FREQUENCY_LIMIT = 30000


def is_core(row: Row) -> bool:
    """A row with a translation that an exam lists, that is in the Oxford 3000,
    has a Collins star, or ranks within the 30 000 most frequent words of
    either corpus."""
    if not row.translation.strip():
        return False
    rank = row.frequency_rank()
    return bool(row.tags) or row.oxford or row.collins > 0 or 0 < rank <= FREQUENCY_LIMIT


# The particles and prepositions of everyday phrasal verbs (give up, look after).
PARTICLES = {"up", "down", "in", "out", "on", "off", "over", "away", "back", "about",
             "around", "through", "after", "for", "into", "along", "by", "with", "of"}


def everyday_phrases(all_rows: list[Row], core: list[Row], is_lemma) -> list[Row]:
    """Phrases with a translation that the core selection leaves out although
    they are everyday English: at most three words, every one a core
    headword, the last a particle, and the phrase a WordNet lemma (is_lemma:
    take off, give up) or starting with a particle as well (in front of)."""
    core_words = {r.word.lower() for r in core}
    chosen = []
    for row in all_rows:
        words = row.word.lower().split()
        if len(words) < 2 or row.word.lower() in core_words or not row.translation.strip():
            continue
        if not all(w in core_words for w in words):
            continue
        if len(words) <= 3 and words[-1] in PARTICLES \
                and (words[0] in PARTICLES or is_lemma(row.word)):
            chosen.append(row)
            core_words.add(row.word.lower())
    return chosen
