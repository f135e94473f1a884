"""Composing one English -> Chinese entry from an ECDICT row and its helpers.

The entry's lines, in the order the dictionary engine cuts them into parts:

    headword                      the record's first line (the search key)
    ~-headword                    the header line the entry view shows
    ~M<KK codes>  ~N<DJ codes>    pronunciations (codes of phonetic_codes)
    ~L<marks>                     Collins stars, Oxford 3000, exams, frequency
    ~#n. ~C<sense>                one group per part of speech; several
    ~C@1 <sense>                  senses are numbered with small digits
    ~K<example>                   a foldable block of WordNet examples
    ~OA / ~OB / ~OC <forms>       word forms: plural, verb, adjective
    ~Y<text>                      base form of an inflected word, English definitions
    ~*C / ~*D <words>             synonyms and antonyms
"""
from __future__ import annotations

import dataclasses
import re

from . import ecdict
from .markup import header_text, inline_phonetic, plain, sense_number
from .word_forms import FORM_NAMES
from .wordnet import LemmaInfo

MAX_SENSES = 12
MAX_EXAMPLES_PER_GROUP = 2
MAX_EXAMPLE_LENGTH = 110
MAX_SYNONYMS = 10
MAX_ANTONYMS = 6
MAX_DEFINITION_LINES = 4

EXAM_NAMES = {"zk": "中考", "gk": "高考", "cet4": "四級", "cet6": "六級", "ky": "考研",
              "toefl": "托福", "ielts": "雅思", "gre": "GRE"}
DOMAIN_NAMES = {"[网络]": "[網路]"}
# Parts of speech of our labels that WordNet examples can illustrate.
WORDNET_POS = {"n.": "n.", "v.": "v.", "vt.": "v.", "vi.": "v.", "adj.": "adj.", "adv.": "adv."}


@dataclasses.dataclass
class EnglishEntry:
    headword: str
    lines: list[str]


@dataclasses.dataclass
class SenseGroup:
    label: str | None        # part of speech, '' unknown, None for domain/plain lines
    senses: list[str]


def group_senses(translation_lines: list[str]) -> list[SenseGroup]:
    """Groups Traditional-Chinese translation lines by part-of-speech label,
    in the order the labels first appear. Lines without a label stay groups
    of their own. Senses are the '；'-separated pieces of each line."""
    groups: list[SenseGroup] = []
    by_label: dict[str, SenseGroup] = {}
    for line in translation_lines:
        label, text = ecdict.split_pos(ecdict.without_stray_escapes(line))
        senses = [s.strip(" ;；") for s in text.replace(";", "；").split("；")]
        senses = _unique([s for s in senses if s])
        if not senses:
            continue
        if label:
            group = by_label.get(label)
            if group is None:
                group = by_label[label] = SenseGroup(label, [])
                groups.append(group)
            group.senses.extend(s for s in senses if s not in group.senses)
        elif label == "":
            groups.append(SenseGroup("", senses))
        else:
            groups.append(SenseGroup(None, [text]))
    return groups


def _unique(items: list[str]) -> list[str]:
    return list(dict.fromkeys(items))


# Which reading of a noun/verb stress pair a part of speech takes.
READING_OF_LABEL = {"n.": "noun", "adj.": "noun", "v.": "verb", "vt.": "verb", "vi.": "verb"}


def _group_lines(group: SenseGroup, kk_codes: str | None = None) -> list[str]:
    """The lines of a sense group; kk_codes, when given, is the group's own
    reading, shown after its label (the verb reading of present)."""
    senses = [plain(s) for s in group.senses[:MAX_SENSES]]
    if group.label is None:
        text = senses[0]
        for domain, shown in DOMAIN_NAMES.items():
            text = text.replace(domain, shown, 1) if text.startswith(domain) else text
        if text.startswith("[") and "]" in text:
            domain, rest = text.split("]", 1)
            return ["~H%s] ~C%s" % (domain, rest.strip())]
        return ["~C" + text]
    head = "~#" + plain(group.label) + " " if group.label else ""
    reading = inline_phonetic(kk_codes) + " " if kk_codes and head else ""
    if len(senses) == 1:
        return [head + "~C" + reading + senses[0]]
    lines = [(head + "~C" + reading).rstrip() if reading else head.rstrip()] if head else []
    lines += ["~C%s %s" % (sense_number(i + 1), s) for i, s in enumerate(senses)]
    return lines


def _marks_line(row: ecdict.Row) -> str | None:
    marks = []
    if row.collins:
        marks.append("★" * row.collins)
    if row.oxford:
        marks.append("牛津3000")
    exams = [EXAM_NAMES[t] for t in row.tags if t in EXAM_NAMES]
    if exams:
        marks.append(" ".join(exams))
    rank = row.frequency_rank()
    if rank:
        marks.append("詞頻 %d" % rank)
    return "~L" + "  ".join(marks) if marks else None


def _form_lines(forms: dict[str, str]) -> list[str]:
    def listed(codes):
        return ", ".join("%s %s" % (FORM_NAMES[c], plain(forms[c])) for c in codes if c in forms)
    lines = []
    if "s" in forms:
        lines.append("~OA " + plain(forms["s"]))
    verb = listed("pdi3")
    if verb:
        lines.append("~OB " + verb)
    adjective = listed("rt")
    if adjective:
        lines.append("~OC " + adjective)
    return lines


def _base_form_line(headword: str, forms: dict[str, str]) -> str | None:
    lemma = forms.get("0")
    if not lemma or lemma == headword:
        return None
    kinds = "、".join(FORM_NAMES[c] for c in forms.get("1", "") if c in FORM_NAMES)
    return "~Y原形 %s%s" % (plain(lemma), "（%s）" % kinds if kinds else "")


# A definition line starts with a part of speech ("n. ", "v ", "s. ");
# other lines continue the one before (the field wraps older glosses).
_DEFINITION_START = re.compile(r"^(n|v|a|s|r|adj|adv|pl|pron|prep|conj|interj|vt|vi)\.?\s")
# WordNet's own labels (s satellite adjective, r adverb) and bare letters
# written as the labels of the rest of the entry.
DEFINITION_LABELS = {"n": "n.", "v": "v.", "a": "adj.", "s": "adj.", "r": "adv.",
                     "adj": "adj.", "adv": "adv.", "vt": "vt.", "vi": "vi.", "pl": "pl.",
                     "pron": "pron.", "prep": "prep.", "conj": "conj.", "interj": "interj."}
MAX_DEFINITION_LENGTH = 200


def _labelled(line: str) -> str:
    match = _DEFINITION_START.match(line)
    return DEFINITION_LABELS[match.group(1)] + " " + line[match.end():] if match else line


def _definition_lines(definition: str) -> list[str]:
    merged: list[str] = []
    for raw in ecdict.without_stray_escapes(definition).split("\\n"):
        line = plain(raw)
        if not line or line.startswith(">"):
            continue  # '>' lines are quoted usage, not definitions
        if merged and not _DEFINITION_START.match(line):
            merged[-1] += " " + line
        else:
            merged.append(_labelled(line))
    out = []
    for line in _unique(merged)[:MAX_DEFINITION_LINES]:
        if len(line) > MAX_DEFINITION_LENGTH:
            line = line[:MAX_DEFINITION_LENGTH - 1].rstrip() + "…"
        out.append("~Y" + line)
    return out


def _examples(info: LemmaInfo | None, label: str | None, used: set[str]) -> list[str]:
    wordnet_pos = WORDNET_POS.get(label or "")
    if info is None or wordnet_pos is None or wordnet_pos in used:
        return []
    used.add(wordnet_pos)
    chosen = [e for e in info.examples.get(wordnet_pos, []) if len(e) <= MAX_EXAMPLE_LENGTH]
    return ["~K" + plain(e) for e in chosen[:MAX_EXAMPLES_PER_GROUP]]


def compose(row: ecdict.Row, traditional_lines: list[str], kk_codes: str | None,
            dj_codes: str | None, info: LemmaInfo | None,
            forms: dict[str, str] | None = None,
            readings: dict[str, str] | None = None) -> EnglishEntry:
    """Builds the entry of one row.

    traditional_lines are the row's translation lines already converted to
    Traditional Chinese; kk_codes and dj_codes are stored phonetic codes or
    None; info is what WordNet knows of the word, or None; forms are the
    word forms to list (word_forms.checked_forms), the row's own exchange
    field when None; readings gives the "noun" and "verb" readings of a word
    whose stress moves with its part of speech, shown in the groups whose
    reading differs from kk_codes.
    """
    headword = row.word
    lines = ["~-" + header_text(headword)]
    if kk_codes:
        lines.append("~M" + kk_codes)
    if dj_codes:
        lines.append("~N" + dj_codes)
    marks = _marks_line(row)
    if marks:
        lines.append(marks)
    used_examples: set[str] = set()
    groups = group_senses(traditional_lines)
    kinds = {READING_OF_LABEL.get(g.label or "") for g in groups}
    if not {"noun", "verb"} <= kinds:
        readings = None  # only a word used both ways reads differently by use
    for group in groups:
        own = (readings or {}).get(READING_OF_LABEL.get(group.label or "", ""))
        lines += _group_lines(group, own if own and own != kk_codes else None)
        lines += _examples(info, group.label, used_examples)
    if forms is None:
        forms = ecdict.parse_exchange(row.exchange)
    lines += _form_lines(forms)
    base = _base_form_line(headword, forms)
    if base:
        lines.append(base)
    lines += _definition_lines(row.definition)
    if info is not None:
        if info.synonyms:
            lines.append("~*C " + plain(", ".join(info.synonyms[:MAX_SYNONYMS])))
        if info.antonyms:
            lines.append("~*D " + plain(", ".join(info.antonyms[:MAX_ANTONYMS])))
    return EnglishEntry(headword=headword, lines=lines)


def brief(headword: str, traditional_lines: list[str], max_characters: int) -> list[str]:
    """A one-line entry: the first sense, cut to at most max_characters
    characters ("…" marks a cut), without header or label. Used for the
    dictionary of every ECDICT row, whose records must all fit one data file
    (a record offset reaches 16 MiB)."""
    for group in group_senses(traditional_lines):
        if group.senses:
            sense = group.senses[0]
            if len(sense) > max_characters:
                sense = sense[:max_characters - 1] + "…"
            return ["~C" + plain(sense)]
    return []
