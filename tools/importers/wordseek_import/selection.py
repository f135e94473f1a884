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
