"""Figures of a scan of every entry of an English -> Chinese source: word
forms and whether they lead somewhere, self-listed forms, double primary
stresses, marks for missing characters, Mainland terms left. refresh-data
adds them to data/english-chinese.report.txt; docs/data.md compares them
with the data before.

    python3 -m wordseek_import.content_scan english-chinese.src[.xz] [--usage data/taiwan-usage.txt]
"""
from __future__ import annotations

import argparse
import dataclasses
import lzma
import sys

from .big5 import MISSING
from .taiwan_usage import TaiwanUsage

PRIMARY_CODE = "`"
FORM_LINES = ("~OA ", "~OB ", "~OC ")


@dataclasses.dataclass
class ScanFigures:
    entries: int = 0
    forms: int = 0
    forms_not_headwords: int = 0
    self_listed: int = 0
    double_primary: int = 0
    marked_entries: int = 0
    marks: int = 0
    mainland_terms: int = 0

    def lines(self) -> list[str]:
        return [
            "scan: entries %d; word forms listed %d, of them not headwords %d; entries listing"
            " their headword as its own form %d" % (self.entries, self.forms,
                                                   self.forms_not_headwords, self.self_listed),
            "scan: one-word KK with two primary stresses %d; entries with the mark %s %d (%d);"
            " Mainland terms of the Taiwan list left %d" % (self.double_primary, MISSING,
                                                           self.marked_entries, self.marks,
                                                           self.mainland_terms),
        ]


def entries(lines):
    """(headword, lines) of each entry of a source's lines."""
    block: list[str] = []
    for line in lines:
        line = line.rstrip("\n")
        if line:
            block.append(line)
        elif block:
            yield block[0], block[1:]
            block = []
    if block:
        yield block[0], block[1:]


def _forms(line: str) -> list[str]:
    text = line[4:]
    if line.startswith("~OA "):
        return [f.strip() for f in text.split(",") if f.strip()]
    # "過去式 went, 過去分詞 gone": each piece is a label and a form.
    return [p.split(" ", 1)[1].strip() for p in text.split(", ") if " " in p]


def scan(lines, usage: TaiwanUsage | None = None) -> ScanFigures:
    figures = ScanFigures()
    blocks = [(h, b) for h, b in entries(lines) if not h.startswith(("#", "!"))]
    headwords = {h.lower() for h, _ in blocks}
    for headword, body in blocks:
        figures.entries += 1
        forms = [f for line in body if line.startswith(FORM_LINES) for f in _forms(line)]
        figures.forms += len(forms)
        figures.forms_not_headwords += sum(1 for f in forms if f.lower() not in headwords)
        figures.self_listed += headword in forms
        kk = next((l for l in body if l.startswith("~M")), "")
        plain_word = " " not in headword and "-" not in headword
        figures.double_primary += plain_word and kk.count(PRIMARY_CODE) > 1
        marks = sum(line.count(MISSING) for line in body)
        figures.marked_entries += marks > 0
        figures.marks += marks
        if usage is not None:
            text = "\n".join(body)
            figures.mainland_terms += sum(text.count(s) for s in usage.pairs)
    return figures


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", help="an English -> Chinese dictionary source (.xz too)")
    parser.add_argument("--usage", help="data/taiwan-usage.txt, to count the terms left")
    args = parser.parse_args(argv)
    opener = lzma.open if args.source.endswith(".xz") else open
    try:
        usage = TaiwanUsage.load(args.usage) if args.usage else None
        with opener(args.source, "rt", encoding="utf-8") as f:
            figures = scan(f, usage)
    except (OSError, ValueError) as error:
        print("content_scan: %s" % error, file=sys.stderr)
        return 1
    print("\n".join(figures.lines()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
