import unittest

from wordseek_import import word_forms
from wordseek_import.inflection import Inflections, regular_forms

VERB_EXC = ["went go\n", "took take\n", "learnt learn\n", "allows_for allow_for\n", "ate eat\n", "fed feed\n", "sold sell\n", "could can\n"]
NOUN_EXC = ["mice mouse\n", "feet foot\n", "children child\n", "teeth tooth\n"]
ADJ_EXC = ["better good well\n", "worse bad\n"]


def small_inflections() -> Inflections:
    table = Inflections(words=["breast", "re"], spoken=["learned", "takes", "feet", "goes", "going"])
    table.add_exception_lines("verb", VERB_EXC)
    table.add_exception_lines("noun", NOUN_EXC)
    table.add_exception_lines("adj", ADJ_EXC)
    return table


class InflectionTest(unittest.TestCase):
    def test_forms_are_confirmed_by_the_lists_or_the_spelling_rules(self):
        table = small_inflections()
        cases = [  # base, form, code, is a form
            ("go", "went", "p", True), ("foot", "feet", "s", True), ("mouse", "mice", "s", True),
            ("good", "better", "r", True), ("can", "could", "p", True),
            ("try", "tries", "3", True), ("city", "cities", "s", True), ("box", "boxes", "s", True),
            ("stop", "stopped", "p", True), ("stop", "stopping", "i", True),
            ("make", "making", "i", True), ("die", "dying", "i", True),
            ("big", "bigger", "r", True), ("happy", "happiest", "t", True),
            ("travel", "travelled", "p", True), ("travel", "traveled", "p", True),
            ("picnic", "picnicked", "p", True), ("fireman", "firemen", "s", True),
            ("breastfeed", "breastfed", "d", True), ("resell", "resold", "p", True),
            ("look after", "looked after", "p", True), ("ice cream", "ice creams", "s", True),
            ("learn", "learned", "p", True), ("learn", "learnt", "p", True),
            ("take", "takes", "3", True),
            # made-up forms
            ("foot", "feets", "s", False), ("children", "childrens", "s", False),
            ("take", "tooks", "3", False), ("take", "taked", "p", False),
            ("go", "wented", "p", False), ("look after", "looked afters", "p", False),
            ("mouse", "mice", "p", False),  # a plural is no past tense
        ]
        for base, form, code, expected in cases:
            with self.subTest(base=base, form=form, code=code):
                self.assertEqual(table.is_form(base, form, code), expected)

    def test_regular_spellings(self):
        self.assertEqual(regular_forms("watch", "3"), {"watchs", "watches"})
        self.assertEqual(regular_forms("soliloquy", "s"), {"soliloquies"})
        self.assertEqual(regular_forms("see", "i"), {"seeing"})


class CheckedFormsTest(unittest.TestCase):
    def check(self, headword, exchange, has_verb=True):
        from wordseek_import import ecdict
        stats = word_forms.FormCheck()
        forms = word_forms.checked_forms(headword, ecdict.parse_exchange(exchange), has_verb,
                                         small_inflections(), stats)
        return forms, stats

    def test_made_up_and_misplaced_forms_are_left_out(self):
        forms, stats = self.check("foot", "s:feet/3:feets/p:footed", has_verb=False)
        self.assertEqual(forms, {"s": "feet"})
        self.assertEqual((stats.kept, stats.dropped_no_verb), (1, 2))
        # A word that is itself a form lists none of its own.
        forms, stats = self.check("children", "0:child/1:s/s:childrens")
        self.assertEqual(forms, {"0": "child", "1": "s"})
        self.assertEqual(stats.dropped_of_form, 1)
        forms, stats = self.check("took", "0:take/1:p/3:tooks/d:tooked")
        self.assertEqual(forms, {"0": "take", "1": "p"})
        forms, stats = self.check("go", "p:went/d:gone/i:going/3:goes/s:gos")
        self.assertEqual(forms, {"p": "went", "i": "going", "3": "goes", "s": "gos"})
        self.assertEqual(stats.dropped_unconfirmed, 1)  # gone: not in this small list

    def test_a_word_that_is_its_own_form_keeps_it_when_its_row_says_so(self):
        forms, _ = self.check("cut", "p:cut/d:cut/i:cutting/0:cut/1:pd")
        self.assertEqual(forms["p"], "cut")
        forms, _ = self.check("abandoned", "p:abandoned/d:abandoned")
        self.assertNotIn("p", forms)


class FormEntryTest(unittest.TestCase):
    def test_a_form_leads_to_its_base_word(self):
        index = word_forms.FormIndex({"go", "mouse", "take", "good", "allow for"})
        index.add_entry_forms("go", {"p": "went", "3": "goes", "i": "going"})
        index.add_entry_forms("take", {"p": "took", "s": "takes", "3": "takes"})
        index.add_exception_forms(small_inflections(), {"mice": {"mouse": "s"}})
        self.assertEqual(sorted(index.forms), ["allows for", "better", "goes", "going", "mice",
                                               "takes", "took", "went"])
        self.assertEqual(index.forms["allows for"][0].codes, "3")
        self.assertNotIn("go", index.forms)  # a headword is never a form entry
        senses = {"go": {"v.": ["去, 走, 達到, 運轉"]}, "take": {"v.": ["拿"], "n.": ["收入"]}}
        self.assertEqual(word_forms.compose_form_entry("went", index.forms["went"], senses, "wcnt",
                                                       "went"), [
            "~-went", "~Mwcnt", "~Nwent", "~#v. ~Cgo 的過去式：去, 走, 達到", "~Y原形 go（過去式）"])
        self.assertEqual(word_forms.compose_form_entry("takes", index.forms["takes"], senses, None), [
            "~-takes", "~#v. ~Ctake 的第三人稱單數：拿", "~#n. ~Ctake 的複數：收入",
            "~Y原形 take（第三人稱單數、複數）"])

    def test_phrases_without_placeholders(self):
        for phrase, short in [("put sth on", "put on"), ("take sb's word", "take word"),
                              ("give up", "give up"), ("sth", "")]:
            with self.subTest(phrase=phrase):
                self.assertEqual(word_forms.without_placeholders(phrase), short)


if __name__ == "__main__":
    unittest.main()
