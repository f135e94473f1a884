"""Reading ECDICT's CSV: rows, word forms (the exchange field) and translation lines."""
from __future__ import annotations

import csv
import dataclasses
import io
from typing import Iterable, Iterator

COLUMNS = ("word", "phonetic", "definition", "translation", "pos", "collins",
           "oxford", "tag", "bnc", "frq", "exchange", "detail", "audio")


@dataclasses.dataclass
class Row:
    word: str
    phonetic: str = ""
    definition: str = ""
    translation: str = ""
    collins: int = 0
    oxford: bool = False
    tags: tuple[str, ...] = ()
    bnc: int = 0
    frq: int = 0
    exchange: str = ""

    def translation_lines(self) -> list[str]:
        """Translation lines; the CSV separates them with the two characters '\\n'."""
        return [line.strip() for line in self.translation.split("\\n") if line.strip()]

    def frequency_rank(self) -> int:
        """The better of the two corpus ranks, 0 when neither corpus has the word."""
        ranks = [r for r in (self.bnc, self.frq) if r > 0]
        return min(ranks) if ranks else 0


@dataclasses.dataclass
class ReadStats:
    rows: int = 0
    rejected: int = 0  # wrong column count or an unusable headword


def _int(text: str) -> int:
    try:
        return int(text)
    except ValueError:
        return 0


def _usable_headword(word: str) -> bool:
    # A headword is one line of printable text; a row whose word holds a line
    # separator is a damaged row (a definition leaked into the first column).
    return bool(word.strip()) and "\\n" not in word and all(ch >= " " for ch in word)


def read_rows(lines: Iterable[str], stats: ReadStats | None = None) -> Iterator[Row]:
    """Yields the well-formed rows of an ecdict.csv text, skipping the header.

    Rows with another number of columns than the header, or whose word is not a
    single printable line, are counted in stats.rejected and skipped.
    """
    stats = stats if stats is not None else ReadStats()
    reader = csv.reader(lines)
    try:
        yield from _rows(reader, stats)
    except csv.Error as error:
        raise ValueError("ecdict: line %d: %s" % (reader.line_num, error)) from None


def _rows(reader, stats: ReadStats) -> Iterator[Row]:
    header = next(reader, None)
    if header is None:
        return
    if tuple(header) != COLUMNS:
        raise ValueError("ecdict: unexpected header %r" % (header,))
    for fields in reader:
        stats.rows += 1
        if len(fields) != len(COLUMNS) or not _usable_headword(fields[0]):
            stats.rejected += 1
            continue
        f = dict(zip(COLUMNS, fields))
        yield Row(word=f["word"].strip(), phonetic=f["phonetic"].strip(),
                  definition=f["definition"], translation=f["translation"],
                  collins=_int(f["collins"]), oxford=f["oxford"].strip() == "1",
                  tags=tuple(f["tag"].split()), bnc=_int(f["bnc"]), frq=_int(f["frq"]),
                  exchange=f["exchange"].strip())


# Escapes of other line separators that some rows carry as text ("第一的\\r").
_STRAY_ESCAPES = ("\\r", "\\t")


def without_stray_escapes(text: str) -> str:
    """Text with the two-character escapes of a carriage return or a tab
    removed ("\\n" separates lines and stays)."""
    for escape in _STRAY_ESCAPES:
        text = text.replace(escape, " ")
    return text


def open_csv(path: str) -> io.TextIOWrapper:
    return open(path, encoding="utf-8", newline="")


# Redundant exchange codes and the codes they duplicate: plural, comparative, superlative.
_REDUNDANT = {"f": "s", "b": "r", "z": "t"}


def parse_exchange(exchange: str) -> dict[str, str]:
    """Parses 'code:form/code:form' into a mapping, merging the redundant codes.

    f, b and z are dropped when they repeat the value of s, r or t, renamed to
    s, r or t when that code is absent, and kept otherwise. A code given twice
    keeps its first value; pieces without a colon are ignored.
    """
    forms: dict[str, str] = {}
    for piece in exchange.split("/"):
        code, sep, value = piece.partition(":")
        code, value = code.strip(), value.strip()
        if sep and code and value and code not in forms:
            forms[code] = value
    for redundant, main in _REDUNDANT.items():
        if redundant not in forms:
            continue
        if forms.get(main) == forms[redundant]:
            del forms[redundant]
        elif main not in forms:
            forms[main] = forms.pop(redundant)
    return forms


# Part-of-speech labels found at the start of translation lines, longest first
# so that 'vt.' wins over 'v.'; values are the labels the entry shows.
POS_LABELS = {
    "vt.,vi.": "v.", "vt.vi.": "v.", "vi.vt.": "v.", "vt.&vi.": "v.", "vi.&vt.": "v.",
    "vt.": "vt.", "vi.": "vi.", "v.": "v.", "n.": "n.", "a.": "adj.", "adj.": "adj.",
    "adv.": "adv.", "ad.": "adv.", "abbr.": "abbr.", "prep.": "prep.", "pron.": "pron.",
    "conj.": "conj.", "interj.": "interj.", "int.": "interj.", "num.": "num.", "aux.": "aux.",
    "art.": "art.", "pl.": "pl.", "pref.": "pref.", "suf.": "suf.", "det.": "det.",
    "un.": "", "na.": "",
}
_POS_BY_LENGTH = sorted(POS_LABELS, key=len, reverse=True)


def split_pos(line: str) -> tuple[str | None, str]:
    """Splits a translation line into (part-of-speech label, text).

    The label is None when the line has none (a domain label such as '[医]' or
    plain text); 'un.' and 'na.' are ECDICT's markers of an unknown part of
    speech and give ''.
    """
    stripped = line.strip()
    for label in _POS_BY_LENGTH:
        if stripped.startswith(label) and (len(stripped) == len(label)
                                           or not stripped[len(label)].isalpha()):
            return POS_LABELS[label], stripped[len(label):].strip()
    return None, stripped


def forms_naming_their_base(rows: Iterable[Row]) -> dict[str, dict[str, str]]:
    """form -> {base: kinds} from the rows of forms that name their base
    ('went': 0:go/1:p)."""
    out: dict[str, dict[str, str]] = {}
    for row in rows:
        if "0:" not in row.exchange:
            continue
        forms = parse_exchange(row.exchange)
        base, kinds = forms.get("0"), forms.get("1", "")
        if base and kinds and base != row.word:
            out.setdefault(row.word.lower(), {})[base] = kinds
    return out
