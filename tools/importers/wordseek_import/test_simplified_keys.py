import os
import tempfile
import unittest

from wordseek_import import simplified_keys
from wordseek_import.cedict import Reading


def reading(trad, simp):
    return Reading(trad, simp, "x1", ["sense"], [], [])


class SimplifiedKeysTest(unittest.TestCase):
    def test_words_are_kept_where_characters_alone_go_wrong(self):
        characters = {"头": "頭", "发": "發", "电": "電", "脑": "腦"}
        words = simplified_keys.word_pairs(
            [reading("頭髮", "头发"), reading("電腦", "电脑"), reading("發展", "发展"),
             reading("頭髮", "头发"), reading("A", "A"), reading("𠀀頭", "𠀀头")], characters)
        self.assertEqual(words, {"头发": "頭髮"})

    def test_table_round_trip_and_bad_lines(self):
        with tempfile.TemporaryDirectory() as folder:
            table = os.path.join(folder, "keys.txt")
            simplified_keys.write_table(table, {"电": "電"}, {"头发": "頭髮"})
            with open(table, encoding="utf-8") as f:
                self.assertEqual(simplified_keys.read_table(f), ({"电": "電"}, {"头发": "頭髮"}))
            source = os.path.join(folder, "table.cc")
            simplified_keys.write_cpp(table, source)
            with open(source, encoding="utf-8") as f:
                text = f.read()
            self.assertIn("{0x7535, 0x96FB},", text)
            self.assertIn('{U"\\U00005934\\U000053D1", U"\\U0000982D\\U00009AEE"},', text)
        for line in ["电\n", "电\t電腦\n", "\t電\n"]:
            with self.subTest(line=line), self.assertRaises(ValueError):
                simplified_keys.read_table([line])


if __name__ == "__main__":
    unittest.main()
