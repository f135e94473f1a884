import unittest

from wordseek_import.check_source import leftovers


class CheckSourceTest(unittest.TestCase):
    def test_each_leftover_is_found_and_tidy_text_passes(self):
        entry = ["!dictionary 0x00010301\n", "\n", "run\n", "~-run\n", "~M\\\\trYp\n"]
        self.assertEqual(leftovers(entry + ["~#n.\n", "~C@1 跑\n", "~C@2 賽跑\n",
                                            "~#v.\n", "~C@1 跑\n", "~Yn. a score\n"]), [])
        cases = [
            ("~Ys. very good\n", "definition label"), ("~Yr. quickly\n", "definition label"),
            ("~Yn a runner\n", "definition label"), ("~C第一的\\\\r\n", "escaped line separator"),
            ("~C跑\x07\n", "control character"), ("~C@2 跑\n", "repeated sense"),
        ]
        for line, fault in cases:
            with self.subTest(line=line):
                found = leftovers(entry + ["~#n.\n", "~C@1 跑\n", line])
                self.assertEqual(len(found), 1)
                self.assertIn(fault, found[0])


if __name__ == "__main__":
    unittest.main()
