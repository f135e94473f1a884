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
from . import espeak_readings, markup, word_forms
from .headword import english_headword
from .inflection import Inflections
from .kk_derived import DerivedReadings
from .phonetic_codes import PhoneticCodes
from .taiwan_usage import TaiwanUsage, UsageError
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
    frequent_with_kk: int = 0
    taiwan_terms: int = 0
    listed_forms: tuple[int, int] = (0, 0)
    form_entries: int = 0
    phrase_entries: int = 0
    forms: word_forms.FormCheck = dataclasses.field(default_factory=word_forms.FormCheck)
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
            "the 30 000 most frequent words with KK: %d of %d (%s)"
            % (self.frequent_with_kk, self.frequent_present,
               share(self.frequent_with_kk, self.frequent_present)),
            "word forms listed: %d; left out: %d not confirmed, %d verb forms of words"
            " without a verb sense, %d listed by a word that is itself a form"
            % (self.forms.kept, self.forms.dropped_unconfirmed, self.forms.dropped_no_verb,
               self.forms.dropped_of_form),
            "entries leading a form to its base word: %d; phrases without sth/sb: %d"
            % (self.form_entries, self.phrase_entries),
            "forms in WordNet's exception lists whose base is a headword: %d; leading to it: %d"
            % self.listed_forms,
            "Taiwan terms put in after OpenCC (data/taiwan-usage.txt): %d" % self.taiwan_terms,
            "with synonyms or antonyms: %d; with examples: %d" % (self.with_synonyms, self.with_examples),
            "entries with substituted characters: %d; with the mark %s: %d (%d characters)"
            % (self.big5.entries_substituted, big5.MISSING, self.big5.entries_marked,
               self.big5.marked_characters),
        ]


class Transcriber:
    """KK from CMUdict and DJ from ECDICT's field, as stored phonetic codes."""

    def __init__(self, lookup: kk.KkLookup, codes: PhoneticCodes):
        self._kk, self._codes = lookup, codes

    def kk(self, headword: str, british_field: str = "") -> str | None:
        """KK of a headword; british_field (ECDICT's phonetic field) picks
        among the readings of a one-word headword that CMUdict reads in
        several ways."""
        words = headword.split()
        british = dj.clean_dj(british_field) if british_field and len(words) == 1 else None
        parts = []
        for word in words:
            symbols = self._kk.transcribe_like(word, british)
            codes = self._codes.encode(symbols) if symbols else None
            if codes is None:
                return None
            parts.append(codes)
        return self._codes.word_space().join(parts) if parts else None

    def readings_by_part_of_speech(self, headword: str, british_field: str = "") -> dict[str, str]:
        """For a one-word headword whose stress moves with its part of speech
        (kk.KkLookup.stress_pair), the reading of the other part of speech
        than the one its KK line gives: {"verb": ...} for present, whose KK
        line has the noun's stress. Empty for any other word."""
        pair = self._kk.stress_pair(headword) if " " not in headword else None
        if pair is None:
            return {}
        british = dj.clean_dj(british_field) if british_field else None
        main = self._kk.transcribe_like(headword, british) or []
        stressed = kk.primary_syllable(main)
        other = {0: "verb", 1: "noun"}.get(stressed)
        codes = self._codes.encode(pair[1] if other == "verb" else pair[0]) if other else None
        return {other: codes} if other and codes else {}

    def dj(self, field: str) -> str | None:
        cleaned = dj.clean_dj(field)
        return self._codes.encode(cleaned) if cleaned else None


@dataclasses.dataclass
class EntrySources:
    """What the entries draw on besides the rows. Each part may be None (the
    tests and the large dictionary do without)."""
    wordnet: WordNet | None = None
    inflections: Inflections | None = None
    usage: TaiwanUsage | None = None
    form_rows: dict[str, dict[str, str]] | None = None  # form -> {base: codes}, all rows
    phonetics: dict[str, str] | None = None  # lower-case word -> ECDICT's phonetic field


def build_entries(rows: list[ecdict.Row], transcriber: Transcriber, wordnet: WordNet | None,
                  report: EnglishReport, lean: bool = False, brief: int = 0,
                  sources: EntrySources | None = None):
    """Yields (headword, lines) of every usable row, fitted into Big5, then
    the entries of word forms and of phrases without their placeholders.
    lean leaves out WordNet and the English definitions; brief > 0 makes
    one-line entries (english_entry.brief)."""
    sources = sources or EntrySources(wordnet=wordnet)
    wordnet = None if lean else sources.wordnet
    traditional = opencc.to_traditional([r.translation for r in rows])
    if sources.usage is not None:
        traditional = [sources.usage.apply(t) for t in traditional]
        report.taiwan_terms = sources.usage.replaced
    fitter = big5.Big5Text()
    stored = _stored_headwords(rows, wordnet)
    headwords = {h for h in stored if h}
    form_index = word_forms.FormIndex(headwords)
    base_senses: dict[str, dict[str, list[str]]] = {}
    seen: set[str] = set()
    phrases: dict[str, list[str]] = {}
    for row, translation, headword in zip(rows, traditional, stored):
        if headword is None:
            report.headwords_refused += 1
            continue
        if headword in seen:
            report.duplicates += 1
            continue
        seen.add(headword)
        lines = [l.strip() for l in translation.split("\\n") if l.strip()]
        groups = english_entry.group_senses(lines)
        forms = ecdict.parse_exchange(row.exchange)
        if sources.inflections is not None:
            forms = word_forms.checked_forms(headword, forms, _has_verb(headword, groups, wordnet),
                                             sources.inflections, report.forms)
        form_values = tuple(v for k, v in forms.items() if k not in "01")
        info = None if wordnet is None else wordnet.lookup(headword, form_values)
        row.word = headword
        if lean:
            row.definition = ""
        if brief:
            entry_lines = english_entry.brief(headword, lines, brief)
        else:
            entry_lines = english_entry.compose(row, lines, transcriber.kk(headword, row.phonetic),
                                                transcriber.dj(row.phonetic), info, forms,
                                                transcriber.readings_by_part_of_speech(
                                                    headword, row.phonetic)).lines
            form_index.add_entry_forms(headword, forms)
            base_senses[headword] = _senses_by_label(groups)
        fitted = [fitter.fit(line) for line in entry_lines]
        fitter.end_entry()
        _count(report, fitted)
        if word_forms.without_placeholders(headword) != headword:
            phrases[headword] = fitted
        yield headword, fitted
    if not brief:
        yield from _derived_entries(form_index, base_senses, phrases, headwords, transcriber,
                                    sources, fitter, report)
    report.big5 = fitter.stats


def _stored_headwords(rows: list[ecdict.Row], wordnet: WordNet | None) -> list[str | None]:
    words = {r.word for r in rows}
    return [_stored_headword(r, wordnet, words) for r in rows]


# Parts of speech a proper noun's translation may carry.
_NOUN_LABELS = {"n.", "", None}


def _stored_headword(row: ecdict.Row, wordnet: WordNet | None, words: set[str]) -> str | None:
    """The headword of a row; a proper noun that ECDICT writes in lower case
    (taiwan) gets the capitals WordNet writes it with, when WordNet knows it
    only so, as a name (not in capitals only: who is no WHO), and the row is
    a noun that no other row spells that way."""
    headword = english_headword(row.word)
    if not headword or wordnet is None or not headword.islower() or row.oxford:
        return headword
    spelling = wordnet.proper_spelling(headword)
    if spelling is None or spelling.isupper() or spelling in words:
        return headword
    labels = {ecdict.split_pos(line)[0] for line in row.translation_lines()}
    return spelling if labels <= _NOUN_LABELS else headword


def _has_verb(headword: str, groups, wordnet: WordNet | None) -> bool:
    if any(g.label in word_forms.VERB_LABELS for g in groups):
        return True
    return wordnet is not None and wordnet.has_lemma(headword, "v")


def _senses_by_label(groups) -> dict[str, list[str]]:
    out: dict[str, list[str]] = {}
    for group in groups:
        if group.label:
            label = "v." if group.label in word_forms.VERB_LABELS else group.label
            out.setdefault(label, group.senses)
    return out


def _derived_entries(form_index, base_senses, phrases, headwords, transcriber, sources,
                     fitter, report):
    """The entries that lead to another: word forms to their base words, and
    phrases typed without their placeholders ("put on") to the phrase
    entry ("put sth on"), which they repeat."""
    if sources.inflections is not None:
        form_index.add_exception_forms(sources.inflections, sources.form_rows or {})
        report.listed_forms = form_index.exception_coverage(sources.inflections)
        for form in sorted(form_index.forms):
            british = (sources.phonetics or {}).get(form.lower(), "")
            lines = word_forms.compose_form_entry(form, form_index.forms[form], base_senses,
                                                  transcriber.kk(form, british),
                                                  transcriber.dj(british) if british else None)
            fitted = [fitter.fit(line) for line in lines]
            fitter.end_entry()
            report.form_entries += 1
            _count(report, fitted)
            headwords.add(form)
            yield form, fitted
    for phrase in sorted(phrases):
        short = word_forms.without_placeholders(phrase)
        if short and short not in headwords and short.lower() not in form_index.forms:
            headwords.add(short)
            report.phrase_entries += 1
            _count(report, phrases[phrase])
            yield short, phrases[phrase]


def _count(report: EnglishReport, fitted: list[str]) -> None:
    report.entries += 1
    report.with_kk += any(l.startswith("~M") for l in fitted)
    report.with_dj += any(l.startswith("~N") for l in fitted)
    report.with_synonyms += any(l.startswith("~*") for l in fitted)
    report.with_examples += any(l.startswith("~K") for l in fitted)


def frequent_words(rows: list[ecdict.Row]) -> set[str]:
    return {r.word for r in rows if 0 < r.frequency_rank() <= selection.FREQUENCY_LIMIT}


def run(args: argparse.Namespace) -> EnglishReport:
    report = EnglishReport()
    stats = ecdict.ReadStats()
    with ecdict.open_csv(args.ecdict) as f:
        all_rows = list(ecdict.read_rows(f, stats))
    report.rows, report.rows_rejected = stats.rows, stats.rejected
    frequent = {w.lower() for w in frequent_words(all_rows)}
    wordnet = WordNet.load(args.wordnet) if args.wordnet and not args.lean else None
    rows = [r for r in all_rows if args.all or selection.is_core(r)]
    if wordnet is not None and not args.all:
        rows += selection.everyday_phrases(all_rows, rows, wordnet.has_lemma)
    cmudict = kk.load_cmudict(args.cmudict)
    sources = EntrySources(wordnet=wordnet)
    if wordnet is not None and not args.brief:
        sources.inflections = Inflections.load(args.wordnet, (l for _, l in wordnet.senses),
                                               spoken=cmudict)
        sources.form_rows = ecdict.forms_naming_their_base(all_rows)
        sources.phonetics = {r.word.lower(): r.phonetic for r in all_rows if r.phonetic}
    if args.taiwan_usage:
        sources.usage = TaiwanUsage.load(args.taiwan_usage)
    del all_rows
    report.selected = len(rows)
    derived = DerivedReadings(cmudict, (l for _, l in wordnet.senses) if wordnet else ())
    lookup = kk.KkLookup(cmudict, kk.load_cmudict_readings(args.cmudict), derived)
    if args.espeak:
        lookup.add_spoken_readings(espeak_readings.spoken_readings(
            lookup.missing(_words_to_read(rows, sources.inflections))))
    transcriber = Transcriber(lookup, PhoneticCodes.load(args.codes))
    present: set[str] = set()
    with_kk: set[str] = set()

    def tracked():
        for headword, lines in build_entries(rows, transcriber, wordnet, report, args.lean,
                                             args.brief, sources):
            present.add(headword.lower())
            if any(l.startswith("~M") for l in lines):
                with_kk.add(headword.lower())
            yield headword, lines

    with command.open_source(args.output) as out:
        source_writer.write_source(out, DICTIONARY_ID, tracked(), comments=(
            "English -> Chinese dictionary made by tools/importers from ECDICT (MIT),",
            "CMUdict (BSD-2-Clause style) and WordNet 3.0 (WordNet licence); see data/LICENSES.md.",
        ), write_line=source_writer.phonetic_pairs_writer(markup.INLINE_PHONETIC))
    report.frequent_words = len(frequent)
    report.frequent_present = len(frequent & present)
    report.frequent_with_kk = len(frequent & with_kk)
    return report


def _words_to_read(rows: list[ecdict.Row], inflections: Inflections | None) -> list[str]:
    """The single words of every headword, word form and listed form."""
    words = []
    for row in rows:
        words += row.word.replace("-", " ").split()
        words += [v for k, v in ecdict.parse_exchange(row.exchange).items() if k not in "01"]
    if inflections is not None:
        for bucket in inflections.exceptions.values():
            words += list(bucket)
    return [w for w in words if w.isalpha()]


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
    parser.add_argument("--espeak", action="store_true",
                        help="read the words that CMUdict lacks with espeak-ng (en-us)")
    parser.add_argument("--taiwan-usage", help="data/taiwan-usage.txt: Taiwan terms applied "
                        "after the OpenCC conversion")
    parser.add_argument("--report", help="also write the figures to this file")
    return command.run_and_report("import_english", run, parser.parse_args(argv),
                                  errors=(OSError, ValueError, opencc.ConversionError, UsageError))


if __name__ == "__main__":
    sys.exit(main())
