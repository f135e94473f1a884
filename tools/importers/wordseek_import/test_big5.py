import unittest

from wordseek_import import big5


class Big5TextTest(unittest.TestCase):
    def test_substitutes_marks_and_counts_per_entry(self):
        fitter = big5.Big5Text()
        self.assertEqual(fitter.fit("紈絝子弟"), "紈褲子弟")      # table substitute
        self.assertEqual(fitter.fit("Atatürk café"), "Ataturk cafe")  # diacritics dropped
        fitter.end_entry()
        self.assertEqual(fitter.fit("腺苷酸"), "腺□酸")          # no equivalent: the mark
        self.assertEqual(fitter.fit("嗪 and 苷"), "□ and □")
        fitter.end_entry()
        self.assertEqual(fitter.fit("plain text, 書"), "plain text, 書")
        fitter.end_entry()
        self.assertEqual(fitter.stats, big5.Big5Stats(entries_substituted=1, entries_marked=1,
                                                      marked_characters=3))

    def test_nothing_is_dropped_silently(self):
        fitter = big5.Big5Text()
        for text in ("Малыш", "①②", "ńň", "\U0001F600"):
            with self.subTest(text=text):
                out = fitter.fit(text)
                self.assertEqual(len(out), len(text))
                self.assertIsNotNone(big5.encode(out))

    def test_combining_marks_are_absorbed(self):
        fitter = big5.Big5Text()
        self.assertEqual(fitter.fit("e\u0301"), "e")
        fitter.end_entry()
        self.assertEqual(fitter.stats.entries_substituted, 1)

    def test_every_substitute_is_in_the_code_page(self):
        for source, target in big5.SUBSTITUTIONS.items():
            with self.subTest(source=source):
                self.assertIsNone(big5.encode(source))
                self.assertIsNotNone(big5.encode(target))

    def test_code_page_follows_the_system_converter(self):
        # Python's own cp950 codec holds these; the system's CP950 does not.
        self.assertIsNone(big5.encode("①"))
        self.assertIsNone(big5.encode("М"))
        self.assertEqual(big5.encode("書a"), b"\xae\xd1a")
        self.assertEqual(big5.encode("ㄏㄠˇ"), b"\xa3\x7e\xa3\xb1\xa3\xbe")


class Big5HeadwordTest(unittest.TestCase):
    CASES = [
        ("書", True),
        ("AA制", True),
        ("卡拉OK", True),
        ("110", False),       # no double-byte character
        ("T裇", False),       # outside Big5
        ("阿 福", False),     # white space
        ("好@2", False),
        ("", False),
        ("書" * 63, True),    # 126 bytes
        ("書" * 64, False),   # 128 bytes
        ("ㄅ", True),         # lead A3, trail 74
        ("€", False),         # A3 E1: past the A3 trails the search accepts
    ]

    def test_cases(self):
        for text, expected in self.CASES:
            with self.subTest(text=text):
                self.assertEqual(big5.is_big5_headword(text), expected)


if __name__ == "__main__":
    unittest.main()
