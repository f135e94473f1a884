"""Builds the English -> Chinese dictionary source from ECDICT, CMUdict and WordNet.

    python3 -m wordseek_import.import_english --ecdict ecdict.csv \
        --cmudict cmudict.dict.xz --wordnet /usr/share/wordnet \
        --codes glyphtext/phonetic_codes.tsv --output english.src.xz [--all --lean]

Prints the coverage figures (headwords, share of the 30 000 most frequent
words present, share with KK, entries with substituted characters).
"""
from __future__ import annotations

import argparse
import dataclasses
import sys

from . import big5, command, dj, ecdict, english_entry, kk, opencc, selection, source_writer
from .headword import english_headword
from .phonetic_codes import PhoneticCodes
from .wordnet import WordNet

DICTIONARY_ID = 0x00010301


@dataclasses.dataclass
class EnglishReport:
    rows: int = 0
    rows_rejected: int = 0
    selected: int = 0
    headwords_refused: int = 0
    duplicates: int = 0
    entries: int = 0
    with_kk: int = 0
    with_dj: int = 0
    with_synonyms: int = 0
    with_examples: int = 0
    frequent_words: int = 0
    frequent_present: int = 0
    big5: big5.Big5Stats = dataclasses.field(default_factory=big5.Big5Stats)

    def lines(self) -> list[str]:
        def share(n, d):
            return "%.1f%%" % (100.0 * n / d) if d else "-"
        return [
            "ECDICT rows read: %d (damaged rows skipped: %d)" % (self.rows, self.rows_rejected),
            "rows selected: %d; headwords refused: %d; duplicates: %d"
            % (self.selected, self.headwords_refused, self.duplicates),
            "headwords: %d" % self.entries,
            "30 000 most frequent words present: %d of %d (%s)"
            % (self.frequent_present, self.frequent_words,
               share(self.frequent_present, self.frequent_words)),
            "with KK: %d (%s); with DJ: %d (%s)" % (self.with_kk, share(self.with_kk, self.entries),
                                                   self.with_dj, share(self.with_dj, self.entries)),
            "with synonyms or antonyms: %d; with examples: %d" % (self.with_synonyms, self.with_examples),
            "entries with substituted characters: %d; with the mark %s: %d (%d characters)"
            % (self.big5.entries_substituted, big5.MISSING, self.big5.entries_marked,
               self.big5.marked_characters),
        ]


class Transcriber:
    """KK from CMUdict and DJ from ECDICT's field, as stored phonetic codes."""

    def __init__(self, lookup: kk.KkLookup, codes: PhoneticCodes):
        self._kk, self._codes = lookup, codes

    def kk(self, headword: str) -> str | None:
        words = headword.split()
        parts = []
        for word in words:
            symbols = self._kk.transcribe(word)
            codes = self._codes.encode(symbols) if symbols else None
            if codes is None:
                return None
            parts.append(codes)
        return self._codes.word_space().join(parts) if parts else None

    def dj(self, field: str) -> str | None:
        cleaned = dj.clean_dj(field)
        return self._codes.encode(cleaned) if cleaned else None


def build_entries(rows: list[ecdict.Row], transcriber: Transcriber, wordnet: WordNet | None,
                  report: EnglishReport, lean: bool = False, brief: int = 0):
    """Yields (headword, lines) of every usable row, fitted into Big5.
    lean leaves out WordNet and the English definitions; brief > 0 makes
    one-line entries (english_entry.brief)."""
    traditional = opencc.to_traditional([r.translation for r in rows])
    fitter = big5.Big5Text()
    seen: set[str] = set()
    for row, translation in zip(rows, traditional):
        headword = english_headword(row.word)
        if headword is None:
            report.headwords_refused += 1
            continue
        if headword in seen:
            report.duplicates += 1
            continue
        seen.add(headword)
        forms = tuple(v for k, v in ecdict.parse_exchange(row.exchange).items() if k not in "01")
        info = None if (wordnet is None or lean) else wordnet.lookup(headword, forms)
        row.word = headword
        if lean:
            row.definition = ""
        lines = [l.strip() for l in translation.split("\\n") if l.strip()]
        if brief:
            entry_lines = english_entry.brief(headword, lines, brief)
        else:
            entry_lines = english_entry.compose(row, lines, transcriber.kk(headword),
                                                transcriber.dj(row.phonetic), info).lines
        fitted = [fitter.fit(line) for line in entry_lines]
        fitter.end_entry()
        report.entries += 1
        report.with_kk += any(l.startswith("~M") for l in fitted)
        report.with_dj += any(l.startswith("~N") for l in fitted)
        report.with_synonyms += any(l.startswith("~*") for l in fitted)
        report.with_examples += any(l.startswith("~K") for l in fitted)
        yield headword, fitted
    report.big5 = fitter.stats


def frequent_words(rows: list[ecdict.Row]) -> set[str]:
    return {r.word for r in rows if 0 < r.frequency_rank() <= selection.FREQUENCY_LIMIT}


def run(args: argparse.Namespace) -> EnglishReport:
    report = EnglishReport()
    stats = ecdict.ReadStats()
    with ecdict.open_csv(args.ecdict) as f:
        all_rows = list(ecdict.read_rows(f, stats))
    report.rows, report.rows_rejected = stats.rows, stats.rejected
    frequent = frequent_words(all_rows)
    rows = [r for r in all_rows if args.all or selection.is_core(r)]
    del all_rows
    report.selected = len(rows)
    transcriber = Transcriber(kk.KkLookup(kk.load_cmudict(args.cmudict)),
                              PhoneticCodes.load(args.codes))
    wordnet = WordNet.load(args.wordnet) if args.wordnet and not args.lean else None
    present: set[str] = set()

    def tracked():
        for headword, lines in build_entries(rows, transcriber, wordnet, report, args.lean,
                                             args.brief):
            present.add(headword)
            yield headword, lines

    with command.open_source(args.output) as out:
        source_writer.write_source(out, DICTIONARY_ID, tracked(), comments=(
            "English -> Chinese dictionary made by tools/importers from ECDICT (MIT),",
            "CMUdict (BSD-2-Clause style) and WordNet 3.0 (WordNet licence); see data/LICENSES.md.",
        ))
    report.frequent_words = len(frequent)
    report.frequent_present = len(frequent & present)
    return report


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ecdict", required=True, help="ECDICT's ecdict.csv")
    parser.add_argument("--cmudict", required=True, help="cmudict.dict or cmudict.dict.xz")
    parser.add_argument("--wordnet", help="WordNet dict folder (data.noun, index.noun, ...)")
    parser.add_argument("--codes", required=True, help="glyphtext/phonetic_codes.tsv")
    parser.add_argument("--output", required=True, help="dictionary source (.xz compresses)")
    parser.add_argument("--all", action="store_true", help="every row, not the core selection")
    parser.add_argument("--lean", action="store_true",
                        help="no WordNet synonyms, examples or English definitions")
    parser.add_argument("--brief", type=int, default=0, metavar="N",
                        help="one-line entries: the first sense cut to N characters "
                             "(lets all 770 611 rows fit one data file)")
    parser.add_argument("--report", help="also write the figures to this file")
    return command.run_and_report("import_english", run, parser.parse_args(argv),
                                  errors=(OSError, ValueError, opencc.ConversionError))


if __name__ == "__main__":
    sys.exit(main())
