"""Word forms: which forms an entry lists, and entries that lead a form to its base.

An entry lists only forms that inflection.Inflections confirms; a word that
is itself a form of another (children, abandoned) lists none (its base word's
entry does), and verb forms are left out of words without a verb sense.

A confirmed form that is not a headword of its own gets a small entry that
names its base word and kind ("went": "go 的過去式"), so that typing it lands
on a page that leads to the base word instead of on an unrelated neighbour.
"""
from __future__ import annotations

import dataclasses

from .inflection import ADJECTIVE_CODES, NOUN_CODES, VERB_CODES, Inflections
from .markup import header_text, plain

FORM_NAMES = {"p": "過去式", "d": "過去分詞", "i": "現在分詞", "3": "第三人稱單數",
              "s": "複數", "r": "比較級", "t": "最高級"}
FORM_CODES = VERB_CODES + NOUN_CODES + ADJECTIVE_CODES
VERB_LABELS = ("v.", "vt.", "vi.")
# The part of speech a form entry shows for each kind of form.
LABEL_OF_CODE = {"p": "v.", "d": "v.", "i": "v.", "3": "v.", "s": "n.", "r": "adj.", "t": "adj."}
MAX_BASE_SENSES = 3
# Placeholders of phrase entries ("put sth on"); a user types the phrase without them.
PLACEHOLDERS = {"sth", "sb", "sth.", "sb.", "sb's", "sth's"}


@dataclasses.dataclass
class FormCheck:
    kept: int = 0
    dropped_unconfirmed: int = 0   # not a form by WordNet's lists or the spelling rules
    dropped_no_verb: int = 0       # verb forms of a word without a verb sense
    dropped_of_form: int = 0       # forms listed by a word that is itself a form


def checked_forms(headword: str, forms: dict[str, str], has_verb: bool,
                  inflections: Inflections, check: FormCheck) -> dict[str, str]:
    """The forms of an exchange mapping that an entry may list. The lemma
    codes '0' and '1' are kept as they are."""
    out = {code: value for code, value in forms.items() if code in "01"}
    lemma = forms.get("0")
    is_form_itself = bool(lemma) and lemma.lower() != headword.lower()
    for code, value in forms.items():
        if code not in FORM_CODES:
            continue
        if is_form_itself:
            check.dropped_of_form += 1
        elif code in VERB_CODES and not has_verb:
            check.dropped_no_verb += 1
        elif value.lower() == headword.lower() and code in forms.get("1", ""):
            # cut, read, sheep: the word names itself as its own form, and
            # its own row agrees that it is one.
            out[code] = value
            check.kept += 1
        elif value.lower() != headword.lower() and inflections.is_form(headword, value, code):
            out[code] = value
            check.kept += 1
        else:
            check.dropped_unconfirmed += 1
    return out


@dataclasses.dataclass
class FormOf:
    """One base word of a form and the kinds of form it is of it."""
    base: str
    codes: str


class FormIndex:
    """Collects the confirmed forms that are not headwords, with their bases."""

    def __init__(self, headwords: set[str]):
        self._headwords = headwords
        self._lower_headwords = {h.lower() for h in headwords}
        self.forms: dict[str, list[FormOf]] = {}

    def add(self, form: str, base: str, code: str) -> None:
        if form in self._headwords or form.lower() in self._lower_headwords or not form.strip():
            return
        bases = self.forms.setdefault(form, [])
        for entry in bases:
            if entry.base == base:
                if code not in entry.codes:
                    entry.codes += code
                return
        bases.append(FormOf(base, code))

    def _knows(self, form: str, base: str) -> bool:
        return any(entry.base == base for entry in self.forms.get(form, []))

    def add_entry_forms(self, base: str, forms: dict[str, str]) -> None:
        for code in FORM_CODES:
            if code in forms:
                self.add(forms[code], base, code)

    def add_exception_forms(self, inflections: Inflections, codes_of: dict[str, dict[str, str]]):
        """Every form of WordNet's lists whose base is a headword. codes_of maps
        a form to {base: codes} from the rows that name their base (ECDICT's
        '0:go/1:p' of "went"); a form without such a row gets the kind its
        list and its ending tell."""
        for name, bucket in inflections.exceptions.items():
            for form, bases in bucket.items():
                for base in sorted(bases):
                    if base not in self._headwords or base == form or self._knows(form, base):
                        continue
                    codes = codes_of.get(form, {}).get(base) or _codes_by_ending(name, form)
                    for code in codes:
                        if inflections.is_form(base, form, code):
                            self.add(form, base, code)


    def exception_coverage(self, inflections: Inflections) -> tuple[int, int]:
        """(forms of WordNet's lists whose base is a headword, those of them
        that are headwords or form entries): the second should be the first."""
        total = covered = 0
        for bucket in inflections.exceptions.values():
            for form, bases in bucket.items():
                for base in bases:
                    if base in self._headwords and base != form:
                        total += 1
                        covered += (form in self._headwords or form.lower() in self._lower_headwords
                                    or form in self.forms)
        return total, covered


def _codes_by_ending(list_name: str, form: str) -> str:
    if " " in form:
        form = form.split()[0]  # a phrasal verb inflects its verb: allows for
    if list_name == "verb":
        return "i" if form.endswith("ing") else "3" if form.endswith("s") else "pd"
    if list_name == "noun":
        return "s"
    if form.endswith("est"):
        return "t"
    return "r" if form.endswith("er") or list_name in ("adj", "adv") else ""


def compose_form_entry(form: str, bases: list[FormOf], base_senses: dict[str, dict[str, list[str]]],
                       kk_codes: str | None, dj_codes: str | None = None) -> list[str]:
    """The stored lines of a form's entry: its pronunciations, for each base
    the part of speech, "base 的<kind>" and a few senses of the base, then the
    base-form lines that the engine gives as the base-form part."""
    lines = ["~-" + header_text(form)]
    if kk_codes:
        lines.append("~M" + kk_codes)
    if dj_codes:
        lines.append("~N" + dj_codes)
    for entry in bases:
        for label, codes in _codes_by_label(entry.codes):
            names = "、".join(FORM_NAMES[c] for c in codes)
            senses = _first_senses(base_senses.get(entry.base, {}).get(label, []))
            gloss = "：" + plain(", ".join(senses)) if senses else ""
            lines.append("~#%s ~C%s 的%s%s" % (label, plain(entry.base), names, gloss))
    for entry in bases:
        names = "、".join(FORM_NAMES[c] for c in FORM_CODES if c in entry.codes)
        lines.append("~Y原形 %s（%s）" % (plain(entry.base), names))
    return lines


def _first_senses(senses: list[str]) -> list[str]:
    # A sense of ECDICT is often a list of near-synonyms ("去, 走, 達到"); a
    # few of them are enough to tell the base word's meaning.
    pieces = [p.strip() for s in senses for p in s.split(",")]
    return list(dict.fromkeys(p for p in pieces if p))[:MAX_BASE_SENSES]


def _codes_by_label(codes: str) -> list[tuple[str, str]]:
    out: dict[str, str] = {}
    for code in FORM_CODES:
        if code in codes:
            label = LABEL_OF_CODE[code]
            out[label] = out.get(label, "") + code
    return list(out.items())


def without_placeholders(phrase: str) -> str:
    """The phrase without its sth/sb placeholder words ("put sth on" -> "put on")."""
    return " ".join(w for w in phrase.split() if w.lower() not in PLACEHOLDERS)
