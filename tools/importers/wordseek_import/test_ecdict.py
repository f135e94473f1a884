import os
import unittest

from wordseek_import import ecdict, selection

TESTDATA = os.path.join(os.path.dirname(__file__), "testdata")


def mini_rows(stats=None):
    with ecdict.open_csv(os.path.join(TESTDATA, "ecdict.mini.csv")) as f:
        return list(ecdict.read_rows(f, stats))


class ReadRowsTest(unittest.TestCase):
    def test_mini_file_skips_the_damaged_row(self):
        stats = ecdict.ReadStats()
        rows = mini_rows(stats)
        self.assertEqual(stats.rows, 53)
        # The row whose word holds a leaked definition has too few columns.
        self.assertEqual(stats.rejected, 1)
        self.assertEqual(len(rows), 52)
        self.assertFalse(any("\\n" in r.word for r in rows))

    def test_fields_are_typed(self):
        rows = {r.word: r for r in mini_rows()}
        nite = rows["nite"]
        self.assertEqual((nite.bnc, nite.frq, nite.frequency_rank()), (0, 30143, 30143))
        self.assertEqual(rows["community service"].collins, 1)
        self.assertEqual(rows["-genetic"].translation_lines(), ["a. 遗传的；基因的；起源的"])
        self.assertEqual(rows["'hood"].translation_lines()[2], "[网络] 胡德；兜帽；引擎盖")

    def test_wrong_header_is_an_error(self):
        with self.assertRaises(ValueError):
            list(ecdict.read_rows(["word,phonetic\n", "a,b\n"]))

    def test_empty_input_yields_nothing(self):
        self.assertEqual(list(ecdict.read_rows([])), [])


class ExchangeTest(unittest.TestCase):
    CASES = [
        # redundant code equal to its main code: dropped
        ("s:apples/f:apples", {"s": "apples"}),
        # redundant code without its main code: renamed
        ("f:geese/b:better/z:best", {"s": "geese", "r": "better", "t": "best"}),
        # redundant code that differs: kept beside the main code
        ("s:fish/f:fishes", {"s": "fish", "f": "fishes"}),
        ("p:ran/d:run/i:running/3:runs", {"p": "ran", "d": "run", "i": "running", "3": "runs"}),
        ("0:thatch/1:i/i:thatching", {"0": "thatch", "1": "i", "i": "thatching"}),
        # damaged pieces are ignored; a repeated code keeps its first value
        ("s:/:x/nocolon/p:went/p:goed", {"p": "went"}),
        ("", {}),
    ]

    def test_cases(self):
        for text, expected in self.CASES:
            with self.subTest(text=text):
                self.assertEqual(ecdict.parse_exchange(text), expected)


class SplitPosTest(unittest.TestCase):
    CASES = [
        ("n. 罩；风帽", ("n.", "罩；风帽")),
        ("vt. 给…装大门", ("vt.", "给…装大门")),
        ("vt.vi. 走", ("v.", "走")),
        ("a. 遗传的", ("adj.", "遗传的")),
        ("un. 未知", ("", "未知")),
        ("[网络] 胡德", (None, "[网络] 胡德")),
        ("nasty 讨厌", (None, "nasty 讨厌")),  # a word that starts like 'n.' is not a label
        ("n.(Gate)人名", ("n.", "(Gate)人名")),
    ]

    def test_cases(self):
        for line, expected in self.CASES:
            with self.subTest(line=line):
                self.assertEqual(ecdict.split_pos(line), expected)


class SelectionTest(unittest.TestCase):
    def test_rule(self):
        base = dict(word="w", translation="n. 字")
        cases = [
            (dict(), False),
            (dict(tags=("cet4",)), True),
            (dict(oxford=True), True),
            (dict(collins=1), True),
            (dict(bnc=30000), True),
            (dict(bnc=0, frq=30001), False),
            (dict(bnc=40000, frq=12), True),
            (dict(collins=3, translation=""), False),  # nothing to show
        ]
        for fields, expected in cases:
            with self.subTest(fields=fields):
                row = ecdict.Row(**{**base, **fields})
                self.assertEqual(selection.is_core(row), expected)

    def test_mini_file_selection(self):
        chosen = sorted(r.word for r in mini_rows() if selection.is_core(r))
        self.assertEqual(chosen, ["community service"])


if __name__ == "__main__":
    unittest.main()


class EverydayPhrasesTest(unittest.TestCase):
    def test_phrases_of_core_words_ending_in_a_particle(self):
        from wordseek_import import selection
        core = [ecdict.Row(word=w, translation="x") for w in ("give", "take", "in", "front", "of",
                                                              "up", "off", "put", "on", "dog")]
        candidates = [ecdict.Row(word=w, translation="x") for w in (
            "give up", "take off", "in front of", "dog up", "put on the", "give up on it",
            "zebra up")] + [ecdict.Row(word="put on", translation="")]
        lemmas = {"give up", "take off", "put on"}
        chosen = selection.everyday_phrases(candidates, core, lemmas.__contains__)
        self.assertEqual([r.word for r in chosen], ["give up", "take off", "in front of"])
