import os
import unittest

from wordseek_import import big5
from wordseek_import.taiwan_usage import TaiwanUsage, UsageError

LIST = os.path.join(os.path.dirname(__file__), "..", "..", "..", "data", "taiwan-usage.txt")

# Words that hold a listed text's characters and must stay as they are.
LEFT_ALONE = ["大象", "象徵", "象棋", "象牙", "現象", "計算器", "數字", "阿拉伯數字", "程序",
              "形象", "印象", "對象是", "抽象", "氣象", "服務", "象草", "象神", "演算法"]


class TaiwanUsageTest(unittest.TestCase):
    def setUp(self):
        self.usage = TaiwanUsage.load(LIST)

    def test_each_pair_applies_to_its_text_and_its_result_stays(self):
        for source, taiwan in self.usage.pairs.items():
            with self.subTest(source=source):
                self.assertEqual(self.usage.apply("n. %s, 其他" % source), "n. %s, 其他" % taiwan)
                self.assertEqual(self.usage.apply(taiwan), taiwan)
                self.assertIsNotNone(big5.encode(taiwan))

    def test_neighbouring_words_are_left_alone(self):
        for text in LEFT_ALONE:
            with self.subTest(text=text):
                self.assertEqual(self.usage.apply(text), text)

    def test_longer_texts_win_and_bad_lines_are_refused(self):
        usage = TaiwanUsage.parse(["# note\n", "數字\t數位\n", "數字化\t數位化\n"])
        self.assertEqual(usage.apply("數字化, 數字"), "數位化, 數位")
        for line in ["數字 數位\n", "數字\t\n", "數字\t數字\n"]:
            with self.subTest(line=line), self.assertRaises(UsageError):
                TaiwanUsage.parse([line])


if __name__ == "__main__":
    unittest.main()
