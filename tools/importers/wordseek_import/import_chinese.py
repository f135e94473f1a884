"""Builds the Chinese -> English dictionary source from CC-CEDICT.

    python3 -m wordseek_import.import_chinese --cedict all.js --output chinese.src.xz

Keeps the headwords whose traditional form is Big5 and prints the figures.
"""
from __future__ import annotations

import argparse
import dataclasses
import sys

from . import big5, cedict, chinese_entry, command, source_writer

DICTIONARY_ID = 0x00010103


@dataclasses.dataclass
class ChineseReport:
    readings: int = 0
    headwords_seen: int = 0
    not_big5: int = 0
    entries: int = 0
    big5: big5.Big5Stats = dataclasses.field(default_factory=big5.Big5Stats)

    def lines(self) -> list[str]:
        return [
            "CC-CEDICT lines read: %d; headwords: %d" % (self.readings, self.headwords_seen),
            "headwords outside Big5 (left out): %d" % self.not_big5,
            "headwords: %d" % self.entries,
            "entries with substituted characters: %d; with the mark %s: %d (%d characters)"
            % (self.big5.entries_substituted, big5.MISSING, self.big5.entries_marked,
               self.big5.marked_characters),
        ]


def build_entries(readings: list[cedict.Reading], report: ChineseReport):
    """Yields (headword, lines) for every Big5 headword, fitted into Big5."""
    report.readings = len(readings)
    groups = cedict.group_by_headword(readings)
    report.headwords_seen = len(groups)
    fitter = big5.Big5Text()
    characters = chinese_entry.taiwan_characters(groups)
    for headword, group in groups.items():
        if not big5.is_big5_headword(headword):
            report.not_big5 += 1
            continue
        lines = [fitter.fit(line) for line in chinese_entry.compose(headword, group, characters)]
        fitter.end_entry()
        report.entries += 1
        yield headword, lines
    report.big5 = fitter.stats


def run(args: argparse.Namespace) -> ChineseReport:
    report = ChineseReport()
    readings = cedict.load(args.cedict)
    with command.open_source(args.output) as out:
        # The explanation language is English, but entries mix English with
        # Big5 text (the header, Zhuyin, classifiers): the lines are
        # compiled to code page 950, like everything the lookup program
        # shows of this dictionary.
        source_writer.write_source(
            out, DICTIONARY_ID, build_entries(readings, report),
            text_code_page=big5.CODE_PAGE_NUMBER, comments=(
                "Chinese -> English dictionary converted by tools/importers from CC-CEDICT",
                "(MDBG, CC BY-SA 4.0): re-encoded to Big5, with Zhuyin added. This file and",
                "the dictionary built from it are offered under CC BY-SA 4.0; see data/LICENSES.md.",
            ))
    return report


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cedict", required=True, help="data/all.js of the cc-cedict package")
    parser.add_argument("--output", required=True, help="dictionary source (.xz compresses)")
    parser.add_argument("--report", help="also write the figures to this file")
    return command.run_and_report("import_chinese", run, parser.parse_args(argv))


if __name__ == "__main__":
    sys.exit(main())
