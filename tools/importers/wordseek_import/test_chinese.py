import os
import unittest

from wordseek_import import cedict, chinese_entry, opencc, zhuyin

SAMPLE = os.path.join(os.path.dirname(__file__), "testdata", "cedict.sample.js")


class ZhuyinTest(unittest.TestCase):
    CASES = [
        ("hao3", "ㄏㄠˇ"),
        ("shu1", "ㄕㄨ"),
        ("yin2 hang2", "ㄧㄣˊ ㄏㄤˊ"),
        ("le5", "˙ㄌㄜ"),
        ("lu:e4", "ㄌㄩㄝˋ"),      # u: is ü
        ("nu:3", "ㄋㄩˇ"),
        ("jue2", "ㄐㄩㄝˊ"),       # u after j is ü
        ("qu4", "ㄑㄩˋ"),
        ("zhi1 chi2 shi4 ri4 zi3 ci2 si1", "ㄓ ㄔˊ ㄕˋ ㄖˋ ㄗˇ ㄘˊ ㄙ"),
        ("xiong2", "ㄒㄩㄥˊ"),
        ("gui4 niu2 dun1", "ㄍㄨㄟˋ ㄋㄧㄡˊ ㄉㄨㄣ"),
        ("er2 r5", "ㄦˊ ˙ㄦ"),
        ("Shu1", "ㄕㄨ"),
        ("ka3 la1 O K", "ㄎㄚˇ ㄌㄚ O K"),  # Latin letters stay
        ("AA zhi4", "AA ㄓˋ"),
        ("ng2", "ng2"),            # ㄫ is not in Big5: pinyin stays
        ("xx5", "xx5"),
    ]

    def test_cases(self):
        for pinyin, expected in self.CASES:
            with self.subTest(pinyin=pinyin):
                self.assertEqual(zhuyin.to_zhuyin(pinyin), expected)


class CedictTest(unittest.TestCase):
    def test_sample_parses_with_references(self):
        readings = cedict.load(SAMPLE)
        shu = [r for r in readings if r.traditional == "書" and r.pinyin == "shu1"][0]
        self.assertEqual(shu.senses, ["book", "letter", "document", "to write"])
        self.assertEqual([c.traditional for c in shu.classifiers], ["本", "冊", "部"])
        liao = [r for r in readings if r.pinyin == "liao3"][0]
        self.assertEqual([(v.traditional, v.pinyin) for v in liao.variants], [("瞭", "liao3")])

    def test_group_puts_common_readings_before_names(self):
        groups = cedict.group_by_headword(cedict.load(SAMPLE))
        self.assertEqual([r.pinyin for r in groups["書"]], ["shu1", "Shu1"])
        self.assertEqual([r.pinyin for r in groups["好"]], ["hao3", "hao4"])

    def test_damaged_files_are_errors(self):
        cases = [
            "module.exports = {}",
            "export default {",
            'export default {"all": [], "variantLookup": []}',
            'export default {"all": [["a"]], "variantLookup": [], "classifierLookup": []}',
            'export default {"all": [["書","书","shu1","book",[4],[]]], '
            '"variantLookup": [], "classifierLookup": []}',
        ]
        for text in cases:
            with self.subTest(text=text):
                with self.assertRaises(cedict.CedictError):
                    cedict.parse_all_js(text)


class ChineseEntryTest(unittest.TestCase):
    def test_entry_of_a_headword_with_two_readings(self):
        groups = cedict.group_by_headword(cedict.load(SAMPLE))
        lines = chinese_entry.compose("書", groups["書"])
        self.assertEqual(lines, [
            "~-書",
            "~G[shu1] ~Fㄕㄨ",
            "~C@1 book", "~C@2 letter", "~C@3 document", "~C@4 to write",
            "~L量詞: 本[ben3], 冊[ce4], 部[bu4]",
            "~G[Shu1] ~Fㄕㄨ",
            "~Cabbr. for 書經[Shu1 jing1]",
        ])

    def test_cross_references_keep_the_traditional_form(self):
        self.assertEqual(chinese_entry.gloss("variant of 瞭|了[liao3]"), "variant of 瞭[liao3]")
        self.assertEqual(chinese_entry.gloss("see 無|无[wu2], 不[bu4]"), "see 無[wu2], 不[bu4]")


class OpenccTest(unittest.TestCase):
    def test_taiwan_phrases_in_one_batch(self):
        self.assertEqual(opencc.to_traditional(["银行", "通过考试", "", "n. 软件\\n[计] 程序"]),
                         ["銀行", "透過考試", "", "n. 軟體\\n[計] 程式"])
        self.assertEqual(opencc.to_traditional([]), [])
        with self.assertRaises(opencc.ConversionError):
            opencc.to_traditional(["two\nlines"])


if __name__ == "__main__":
    unittest.main()


class TaiwanReadingTest(unittest.TestCase):
    def reading(self, trad, pinyin, *senses):
        from wordseek_import.cedict import Reading
        return Reading(trad, trad, pinyin, list(senses), [], [])

    def test_zhuyin_follows_the_taiwan_reading(self):
        from wordseek_import import chinese_entry
        qi = self.reading("期", "qi1", "a period of time", "Taiwan pr. [qi2]")
        characters = chinese_entry.taiwan_characters({"期": [qi]})
        cases = [  # reading, Zhuyin line
            (qi, "~G[qi1] ~Fㄑㄧˊ"),
            (self.reading("星期", "xing1 qi1", "week"), "~G[xing1 qi1] ~Fㄒㄧㄥ ㄑㄧˊ"),
            (self.reading("期望", "qi1 wang4", "hope"), "~G[qi1 wang4] ~Fㄑㄧˊ ㄨㄤˋ"),
            (self.reading("垃圾", "la1 ji1", "trash", "Taiwan pr. [le4 se4]"),
             "~G[la1 ji1] ~Fㄌㄜˋ ㄙㄜˋ"),
            (self.reading("下海", "xia4 hai3", "go to sea", "Taiwan pr. [xia4hai2]"),
             "~G[xia4 hai3] ~Fㄒㄧㄚˋ ㄏㄞˊ"),
            (self.reading("期", "ji1", "variant"), "~G[ji1] ~Fㄐㄧ"),  # another reading of 期
        ]
        for reading, expected in cases:
            with self.subTest(word=reading.traditional, pinyin=reading.pinyin):
                lines = chinese_entry.compose(reading.traditional, [reading], characters)
                self.assertEqual(lines[1], expected)
