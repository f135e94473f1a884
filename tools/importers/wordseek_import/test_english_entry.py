import unittest

from wordseek_import import ecdict, english_entry
from wordseek_import.wordnet import LemmaInfo


def row(**fields):
    return ecdict.Row(**{"word": "run", "translation": "", **fields})


class GroupSensesTest(unittest.TestCase):
    def test_lines_of_one_label_join_and_others_stay_apart(self):
        groups = english_entry.group_senses([
            "n. 跑；賽跑", "vt. 經營", "n. 趨向", "[醫] 執行", "un. 未知；其他", "純文字",
        ])
        self.assertEqual([(g.label, g.senses) for g in groups], [
            ("n.", ["跑", "賽跑", "趨向"]),
            ("vt.", ["經營"]),
            (None, ["[醫] 執行"]),
            ("", ["未知", "其他"]),
            (None, ["純文字"]),
        ])


class ComposeTest(unittest.TestCase):
    def compose(self, r, lines, kk="rVn", dj="rVn", info=None):
        return english_entry.compose(r, lines, kk, dj, info).lines

    def test_parts_come_in_the_order_the_engine_cuts_them(self):
        info = LemmaInfo(synonyms=["sprint", "dash"], antonyms=["walk"],
                         examples={"v.": ["run to the store", "x" * 200]})
        r = row(collins=5, oxford=True, tags=("cet4",), frq=202,
                exchange="p:ran/d:run/i:running/3:runs/s:runs",
                definition="v. move fast\\n> a quoted line\\nn. a score")
        lines = self.compose(r, ["n. 跑；賽跑", "vi. 跑", "[網路] 跑步"], info=info)
        self.assertEqual(lines, [
            "~-run",
            "~MrVn",
            "~NrVn",
            "~L★★★★★  牛津3000  四級  詞頻 202",
            "~#n.",
            "~C@1 跑",
            "~C@2 賽跑",
            "~#vi. ~C跑",
            "~Krun to the store",          # the over-long example is left out
            "~H[網路] ~C跑步",
            "~OA runs",
            "~OB 過去式 ran, 過去分詞 run, 現在分詞 running, 第三人稱單數 runs",
            "~Yv. move fast",
            "~Yn. a score",
            "~*C sprint, dash",
            "~*D walk",
        ])

    def test_one_pronunciation_line_of_each_kind(self):
        # The view hides pronunciations when an entry holds "~M" twice.
        lines = self.compose(row(), ["n. 跑"], kk="rVn", dj=None)
        self.assertEqual([l[:2] for l in lines].count("~M"), 1)
        self.assertNotIn("~N", [l[:2] for l in lines])
        lines = self.compose(row(), ["n. 跑"], kk=None, dj=None)
        self.assertFalse(any(l.startswith(("~M", "~N")) for l in lines))

    def test_marks_in_text_are_doubled(self):
        lines = self.compose(row(word="a~b"), ["n. 50% @2 ~的"], kk=None, dj=None)
        self.assertEqual(lines[0], "~-a~b")  # a header line is shown as it stands
        self.assertEqual(lines[1], "~#n. ~C50%% @@2 ~~的")

    def test_many_senses_are_numbered_with_small_digits(self):
        lines = self.compose(row(), ["n. " + "；".join("義%d" % i for i in range(1, 12))],
                             kk=None, dj=None)
        self.assertEqual(lines[2], "~C@1 義1")
        self.assertEqual(lines[-1], "~C@1@1 義11")

    def test_inflected_form_names_its_base(self):
        lines = self.compose(row(word="ran", exchange="0:run/1:p"), ["v. 跑"], kk=None, dj=None)
        self.assertIn("~Y原形 run（過去式）", lines)
        lines = self.compose(row(word="run", exchange="0:run/1:d"), ["v. 跑"], kk=None, dj=None)
        self.assertFalse(any(l.startswith("~Y") for l in lines))

    def test_wrapped_definitions_are_joined_and_quotes_left_out(self):
        r = row(definition="n. Anything that refracts\\nn. A refracting telescope, in which the image"
                           "\\nis formed by a lens.\\n> quoted usage\\nv make a lord")
        lines = self.compose(r, ["n. 折射器"], kk=None, dj=None)
        self.assertEqual([l for l in lines if l.startswith("~Y")], [
            "~Yn. Anything that refracts",
            "~Yn. A refracting telescope, in which the image is formed by a lens.",
            "~Yv. make a lord",
        ])

    def test_adjective_forms(self):
        lines = self.compose(row(word="good", exchange="r:better/t:best"), ["a. 好的"],
                             kk=None, dj=None)
        self.assertIn("~OC 比較級 better, 最高級 best", lines)


if __name__ == "__main__":
    unittest.main()


class BriefTest(unittest.TestCase):
    CASES = [
        (["n. 蘋果, 傢伙"], ["~C蘋果, …"]),       # six characters cut to five
        (["n. 蘋果"], ["~C蘋果"]),
        (["[醫] 庫；倉"], ["~C[醫] …"]),
        (["un. ；"], []),                          # nothing to show: no line
        ([], []),
    ]

    def test_cases(self):
        for lines, expected in self.CASES:
            with self.subTest(lines=lines):
                self.assertEqual(english_entry.brief("w", lines, 5), expected)


class TidyingTest(unittest.TestCase):
    def test_labels_repeats_and_stray_escapes(self):
        r = row(definition="s. very good\\nr. quickly\\nn a runner\\ns. very good")
        lines = english_entry.compose(r, ["n. 跑；賽跑；跑", "adj. 好的\\r", "n. 賽跑"],
                                      None, None, None).lines
        self.assertEqual(lines, [
            "~-run", "~#n.", "~C@1 跑", "~C@2 賽跑", "~#adj. ~C好的",
            "~Yadj. very good", "~Yadv. quickly", "~Yn. a runner",
        ])


class ReadingByPartOfSpeechTest(unittest.TestCase):
    def test_the_other_use_shows_its_own_reading(self):
        from wordseek_import.markup import inline_phonetic
        r = row(word="present")
        verb = inline_phonetic("prY`zcnt")
        lines = english_entry.compose(r, ["n. 禮品", "vt. 介紹；贈送"], "`prcz@nt", None, None,
                                      readings={"verb": "prY`zcnt"}).lines
        self.assertEqual(lines, ["~-present", "~M`prcz@nt", "~#n. ~C禮品",
                                 "~#vt. ~C" + verb, "~C@1 介紹", "~C@2 贈送"])
        # A word without both uses keeps one reading.
        lines = english_entry.compose(r, ["n. 禮品"], "`prcz@nt", None, None,
                                      readings={"verb": "prY`zcnt"}).lines
        self.assertEqual(lines, ["~-present", "~M`prcz@nt", "~#n. ~C禮品"])


class ProperNounTest(unittest.TestCase):
    def test_capitals_come_back_only_for_names(self):
        from wordseek_import import import_english
        from wordseek_import.wordnet import WordNet
        wordnet = WordNet()
        wordnet.spellings = {"taiwan": {"Taiwan"}, "who": {"WHO"}, "he": {"He"},
                             "china": {"China", "china"}, "virgo": {"Virgo"}, "elvis": {"Elvis"}}
        cases = [  # word, translation, oxford, stored
            ("taiwan", "n. 台湾", False, "Taiwan"),
            ("elvis", "埃尔维斯", False, "elvis"),     # another row spells it Elvis
            ("who", "pron. 谁", False, "who"),        # WordNet knows only the initialism WHO
            ("he", "pron. 他", False, "he"),          # not a noun
            ("china", "n. 瓷器", False, "china"),      # WordNet writes both
            ("virgo", "n. 处女座", True, "virgo"),     # an Oxford 3000 word keeps ECDICT's form
        ]
        rows = [row(word=w, translation=t, oxford=o) for w, t, o, _ in cases]
        rows.append(row(word="Elvis", translation="n. 猫王"))
        stored = import_english._stored_headwords(rows, wordnet)
        self.assertEqual(stored[:-1], [c[3] for c in cases])
