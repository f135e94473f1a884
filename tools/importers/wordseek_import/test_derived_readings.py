import sys
import unittest

from wordseek_import import espeak_readings, kk
from wordseek_import.kk_derived import DerivedReadings

TABLE = {w: p.split() for w, p in {
    "kind": "K AY1 N D", "thumb": "TH AH1 M", "print": "P R IH1 N T", "sight": "S AY1 T",
    "hurry": "HH ER1 IY0", "fringe": "F R IH1 N JH", "stop": "S T AA1 P", "wonder": "W AH1 N D ER0",
    "con": "K AA1 N", "formation": "F AO0 R M EY1 SH AH0 N", "mend": "M EH1 N D",
    "box": "B AA1 K S",
}.items()}


def kk_text(symbols):
    marks = {kk.PRIMARY: "ˈ", kk.SECONDARY: "ˌ"}
    return "".join(marks.get(s, s) for s in symbols) if symbols else None


class DerivedReadingsTest(unittest.TestCase):
    def test_words_read_from_their_parts(self):
        lookup = kk.KkLookup(TABLE, None, DerivedReadings(TABLE, ["thumb", "print", "con",
                                                                  "formation"]))
        cases = [
            ("unkindly", "ˌʌnˈkaɪndli"),       # prefix, base, suffix
            ("sightless", "ˈsaɪtləs"),
            ("unhurried", "ˌʌnˈhɝid"),          # hurri-ed -> hurry
            ("fringed", "frɪndʒd"),             # -d voiced after dʒ
            ("stopped", "stɑpt"),               # doubled consonant undone, -ed voiceless
            ("mended", "ˈmɛndɪd"),              # -ed after d
            ("boxes", "ˈbɑksɪz"),
            ("thumbprint", "ˈθʌmˌprɪnt"),       # compound: second part secondary
            ("conformation", None),             # a three-letter lead is no compound
            ("NHS", "ˌɛnˌetʃˈɛs"),               # initialism, one syllable a letter
            ("CPA", "ˌsiˌpiˈe"),
            ("xkcdxkcd", None),                 # too long for an initialism, no parts
        ]
        for word, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(kk_text(lookup.transcribe(word)), expected)


class EspeakReadingsTest(unittest.TestCase):
    def test_ipa_to_arpabet(self):
        cases = [
            ("ɹˈʌnt", "R AH1 N T"), ("wˈɔːɾɚ", "W AO1 T ER0"),
            ("bˈeɪsɪŋstˌoʊk", "B EY1 S IH0 NG S T OW2 K"),
            ("hˈɜːɹt", "HH ER1 T"),             # ɜːɹ is one r-coloured vowel
            ("bˈʌʔn̩", "B AH1 T AH0 N"),          # syllabic n
            ("kˌeɪsədˈiːə", "K EY2 S AH0 D IY1 AH0"),
            ("ɹˈʌnt☃", None), ("ʃ", None),      # unknown symbol; no vowel
        ]
        for ipa, expected in cases:
            with self.subTest(ipa=ipa):
                phones = espeak_readings.ipa_to_arpabet(ipa)
                self.assertEqual(" ".join(phones) if phones else None, expected)

    def test_batch_lines_must_match_the_words(self):
        echo = [sys.executable, "-c", "import sys; [print('ɹˈʌnt') for _ in sys.stdin]"]
        self.assertEqual(espeak_readings.spoken_readings(["runt", "put on", "Runt"], echo),
                         {"runt": "R AH1 N T".split()})
        short = [sys.executable, "-c", "import sys; sys.stdin.read(); print('ɹˈʌnt')"]
        self.assertEqual(espeak_readings.spoken_readings(["runt", "apse"], short), {})
        self.assertEqual(espeak_readings.spoken_readings(["runt"], ["/nonexistent/espeak"]), {})


if __name__ == "__main__":
    unittest.main()
