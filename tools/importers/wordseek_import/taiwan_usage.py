"""Taiwan usage after OpenCC: a reviewed list of replacements (data/taiwan-usage.txt).

OpenCC's s2twp conversion turns Simplified text into Traditional characters
and many Mainland terms into Taiwan ones, but leaves some terms (計算機 for
a computer) and characters that Simplified text writes for two (象 for 像).
The list names each text as the conversion leaves it and its Taiwan form;
longer texts are replaced first, and a replaced part is not looked at again.
"""
from __future__ import annotations

import re


class UsageError(ValueError):
    pass


class TaiwanUsage:
    def __init__(self, pairs: list[tuple[str, str]]):
        self.pairs = dict(pairs)
        self.replaced = 0  # replacements made so far, for the importer's figures
        if self.pairs:
            ordered = sorted(self.pairs, key=len, reverse=True)
            self._pattern = re.compile("|".join(re.escape(s) for s in ordered))
        else:
            self._pattern = None

    @classmethod
    def parse(cls, lines) -> "TaiwanUsage":
        """Reads 'source TAB Taiwan form' lines; '#' starts a comment line."""
        pairs = []
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 2 or not fields[0] or not fields[1] or fields[0] == fields[1]:
                raise UsageError("taiwan usage: line %d is not 'source<TAB>Taiwan form'" % number)
            pairs.append((fields[0], fields[1]))
        return cls(pairs)

    @classmethod
    def load(cls, path: str) -> "TaiwanUsage":
        with open(path, encoding="utf-8") as f:
            return cls.parse(f)

    def apply(self, text: str) -> str:
        if self._pattern is None:
            return text
        text, count = self._pattern.subn(lambda m: self.pairs[m.group(0)], text)
        self.replaced += count
        return text
