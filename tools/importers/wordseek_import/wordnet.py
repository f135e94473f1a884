"""Synonyms, antonyms and example sentences from WordNet's database files.

Reads the data.* and index.* files of a WordNet 3.0 dict folder (wndb(5)).
"""
from __future__ import annotations

import dataclasses
import os
import re

# WordNet's parts of speech and the part-of-speech labels of our entries.
POS_FILES = {"n": "noun", "v": "verb", "a": "adj", "r": "adv"}
ENTRY_POS = {"n": "n.", "v": "v.", "a": "adj.", "s": "adj.", "r": "adv."}
_ADJECTIVE_MARKER = re.compile(r"\((a|p|ip)\)$")
_QUOTED = re.compile(r'"([^"]+)"')


@dataclasses.dataclass
class Synset:
    pos: str
    words: list[str]
    # (source word number, 0 for the whole synset; target synset key; target word number)
    antonyms: list[tuple[int, tuple[str, int], int]]
    examples: list[str]


@dataclasses.dataclass
class LemmaInfo:
    """What WordNet says about one word, each list in WordNet's sense order."""
    synonyms: list[str] = dataclasses.field(default_factory=list)
    antonyms: list[str] = dataclasses.field(default_factory=list)
    examples: dict[str, list[str]] = dataclasses.field(default_factory=dict)  # by entry POS


def _word_text(raw: str) -> str:
    return _ADJECTIVE_MARKER.sub("", raw).replace("_", " ")


def parse_data_line(line: str) -> tuple[int, Synset] | None:
    """Parses one synset line of a data.* file; None for the licence header."""
    if line.startswith("  ") or not line.strip():
        return None
    head, _, gloss = line.partition(" | ")
    fields = head.split()
    offset, ss_type = int(fields[0]), fields[2]
    word_count = int(fields[3], 16)
    words = [_word_text(fields[4 + 2 * i]) for i in range(word_count)]
    at = 4 + 2 * word_count
    pointer_count = int(fields[at])
    antonyms = []
    for i in range(pointer_count):
        symbol, target, target_pos, numbers = fields[at + 1 + 4 * i: at + 5 + 4 * i]
        if symbol == "!":
            target_pos = "a" if target_pos == "s" else target_pos
            antonyms.append((int(numbers[:2], 16), (target_pos, int(target)), int(numbers[2:], 16)))
    examples = [q.strip() for q in _QUOTED.findall(gloss)]
    return offset, Synset(pos=ss_type, words=words, antonyms=antonyms, examples=examples)


class WordNet:
    """An in-memory WordNet: synsets by (pos, offset), sense lists by lemma."""

    def __init__(self) -> None:
        self.synsets: dict[tuple[str, int], Synset] = {}
        self.senses: dict[tuple[str, str], list[int]] = {}  # (pos, lemma) -> offsets
        self.spellings: dict[str, set[str]] = {}  # lower-case lemma -> its written forms

    @classmethod
    def load(cls, folder: str) -> "WordNet":
        wn = cls()
        for pos, name in POS_FILES.items():
            with open(os.path.join(folder, "data." + name), encoding="latin-1") as f:
                wn.add_data_lines(pos, f)
            with open(os.path.join(folder, "index." + name), encoding="latin-1") as f:
                wn.add_index_lines(pos, f)
        return wn

    def add_data_lines(self, pos: str, lines) -> None:
        for line in lines:
            parsed = parse_data_line(line)
            if parsed:
                self.synsets[(pos, parsed[0])] = parsed[1]
                for word in parsed[1].words:
                    self.spellings.setdefault(word.lower(), set()).add(word)

    def add_index_lines(self, pos: str, lines) -> None:
        for line in lines:
            if line.startswith("  ") or not line.strip():
                continue
            fields = line.split()
            lemma, pointer_count = fields[0], int(fields[3])
            sense_count = int(fields[2])
            offsets = fields[4 + pointer_count + 2:]
            self.senses[(pos, lemma)] = [int(o) for o in offsets[:sense_count]]

    def has_lemma(self, word: str, pos: str | None = None) -> bool:
        lemma = word.lower().replace(" ", "_")
        parts = [pos] if pos else list(POS_FILES)
        return any((p, lemma) in self.senses for p in parts)

    def proper_spelling(self, word: str) -> str | None:
        """The capitalised spelling of a word that WordNet writes only with
        capitals (Taiwan, Monday), or None."""
        spellings = self.spellings.get(word.lower(), set())
        if len(spellings) == 1:
            (spelling,) = spellings
            if spelling != spelling.lower():
                return spelling
        return None

    def lookup(self, word: str, forms: tuple[str, ...] = ()) -> LemmaInfo:
        """Synonyms, antonyms and examples of a word. Examples are kept only
        when they contain the word or one of its forms."""
        lemma = word.lower().replace(" ", "_")
        info = LemmaInfo()
        spelled = {w.lower() for w in (word, *forms)}
        # The part of speech with the most senses first: its synonyms lead.
        parts = sorted(POS_FILES, key=lambda p: -len(self.senses.get((p, lemma), [])))
        for pos in parts:
            for offset in self.senses.get((pos, lemma), []):
                synset = self.synsets.get((pos, offset))
                if synset is None:
                    continue
                self._collect(synset, word, spelled, info)
        return info

    def _collect(self, synset: Synset, word: str, spelled: set[str], info: LemmaInfo) -> None:
        lower = word.lower()
        numbers = [i + 1 for i, w in enumerate(synset.words) if w.lower() == lower]
        for w in synset.words:
            if w.lower() != lower and w not in info.synonyms:
                info.synonyms.append(w)
        for source, target, target_number in synset.antonyms:
            if source and source not in numbers:
                continue
            other = self.synsets.get(target)
            if other is None or not 0 < target_number <= len(other.words):
                continue
            antonym = other.words[target_number - 1]
            if antonym not in info.antonyms:
                info.antonyms.append(antonym)
        label = ENTRY_POS[synset.pos]
        for example in synset.examples:
            if _mentions(example, spelled):
                bucket = info.examples.setdefault(label, [])
                if example not in bucket:
                    bucket.append(example)


def _mentions(example: str, spelled: set[str]) -> bool:
    tokens = set(re.findall(r"[a-z][a-z'-]*", example.lower()))
    return any(s in tokens or (" " in s and s in example.lower()) for s in spelled)
