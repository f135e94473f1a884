import unittest

from wordseek_import.content_scan import scan
from wordseek_import.taiwan_usage import TaiwanUsage

SOURCE = """!dictionary 0x00010301

go
~-go
~Mgo
~OB 過去式 went, 過去分詞 gone, 現在分詞 going

went
~-went
~Mwcnt
~#v. ~Cgo 的過去式

cut
~-cut
~M`kVt`kVt
~OB 過去式 cut, 過去分詞 cut
~C計算機 □
"""


class ContentScanTest(unittest.TestCase):
    def test_figures_of_every_entry(self):
        figures = scan(SOURCE.splitlines(True), TaiwanUsage.parse(["計算機\t電腦\n"]))
        self.assertEqual((figures.entries, figures.forms, figures.forms_not_headwords), (3, 5, 2))
        self.assertEqual((figures.self_listed, figures.double_primary), (1, 1))
        self.assertEqual((figures.marked_entries, figures.marks, figures.mainland_terms), (1, 1, 1))


if __name__ == "__main__":
    unittest.main()
