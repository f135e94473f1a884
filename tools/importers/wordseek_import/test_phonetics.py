import os
import unittest

from wordseek_import import dj, kk
from wordseek_import.phonetic_codes import PhoneticCodes

CODE_TABLE = os.path.join(os.path.dirname(__file__), "..", "..", "..", "glyphtext",
                          "phonetic_codes.tsv")


def codes() -> PhoneticCodes:
    return PhoneticCodes.load(CODE_TABLE)


def kk_text(symbols):
    return "".join({kk.PRIMARY: "ˈ", kk.SECONDARY: "ˌ"}.get(s, s) for s in symbols)


class ArpabetToKkTest(unittest.TestCase):
    CASES = [
        ("AE1 P AH0 L", "ˈæpəl"),
        ("K AH0 M P Y UW1 T ER0", "kəmˈpjutɚ"),      # stress before the onset 'pj'
        ("AH2 N D ER0 S T AE1 N D", "ˌʌndɚˈstænd"),  # onset 'st', not 'rst'
        ("EH1 K S T R AH0", "ˈɛkstrə"),              # one-syllable-start stress
        ("B ER1 D", "bɝd"),                           # one syllable: no mark
        ("AH2", "ʌ"),
        ("JH AH1 JH", "dʒʌdʒ"),
        ("W AO1 T ER0", "ˈwɔtɚ"),
        # A stressed short vowel keeps the first consonant: stress marks at
        # syllable starts, not inside a syllable.
        ("B EH1 D R UW2 M", "ˈbɛdˌrum"),
        ("P AE1 S P AO2 R T", "ˈpæsˌpɔrt"),
        ("AE1 B S T R AE2 K T", "ˈæbˌstrækt"),
        ("AH2 N EH1 TH IH0 K AH0 L", "ˌʌnˈɛθɪkəl"),
        ("T IY1 P AA2 T", "ˈtiˌpɑt"),                 # a long vowel leaves the onset whole
        ("B IH0 G IH1 N", "bɪˈgɪn"),                  # an unstressed one too
        ("AH0 D R EH1 S", "əˈdrɛs"),
    ]

    def test_cases(self):
        for phones, expected in self.CASES:
            with self.subTest(phones=phones):
                self.assertEqual(kk_text(kk.arpabet_to_kk(phones.split())), expected)

    def test_unknown_phone_raises(self):
        with self.assertRaises(KeyError):
            kk.arpabet_to_kk(["QQ1"])

    def test_cmudict_lines(self):
        table = kk.parse_cmudict([
            "aalborg AO1 L B AO0 R G # place, danish",
            "read R EH1 D",
            "read(2) R IY1 D",
            "",
            "read R IY1 D",  # a repeated word keeps its first pronunciation
        ])
        self.assertEqual(table, {"aalborg": "AO1 L B AO0 R G".split(), "read": ["R", "EH1", "D"]})
        self.assertIsNone(kk.KkLookup(table).transcribe("unknown"))
        self.assertEqual(kk_text(kk.KkLookup(table).transcribe("Read")), "rɛd")

    def test_british_spellings_and_compounds(self):
        lookup = kk.KkLookup(kk.parse_cmudict([
            "color K AH1 L ER0", "organize AO1 R G AH0 N AY2 Z", "see S IY1",
            "through TH R UW1",
        ]))
        cases = [
            ("colour", "ˈkʌlɚ"),
            ("organise", "ˈɔrgəˌnaɪz"),
            ("see-through", "ˈsiˈθru"),   # each part keeps its stress
            ("see-nothing", None),         # a part CMUdict lacks
            ("-see", "si"),                # a suffix is its word
            ("-", None),
        ]
        for word, expected in cases:
            with self.subTest(word=word):
                symbols = lookup.transcribe(word)
                self.assertEqual(kk_text(symbols) if symbols else None, expected)


class ReadingChoiceTest(unittest.TestCase):
    def test_readings_primary_stress_and_abbreviations(self):
        lookup = kk.KkLookup(
            {"read": "R EH1 D".split(), "tear": "T EH1 R".split(), "live": "L IH1 V".split(),
             "taiwan": "T AY1 W AA1 N".split(), "dr": "D R AY1 V".split(),
             "doctor": "D AA1 K T ER0".split(), "tv": "T IY1 V IY1".split(),
             "nth": "EH1 N TH".split()},
            {"read": ["R EH1 D".split(), "R IY1 D".split()],
             "tear": ["T EH1 R".split(), "T IH1 R".split()],
             "live": ["L IH1 V".split(), "L AY1 V".split()]})
        cases = [  # word, British reading, KK
            ("read", "riːd", "rid"), ("read", "red", "rɛd"), ("read", None, "rɛd"),
            ("tear", "tiə", "tɪr"), ("tear", "tɛə", "tɛr"), ("live", "laiv", "laɪv"),
            ("taiwan", None, "ˈtaɪˌwɑn"),       # one primary stress in a plain word
            ("Dr", None, "ˈdɑktɚ"),             # read as the word it stands for
            ("DR", None, None),                 # in capitals: an initialism
            ("TV", None, "ˈtiˌvi"),             # spelled letter by letter: kept
            ("nth", None, None),                # neither: no KK rather than a wrong one
        ]
        for word, british, expected in cases:
            with self.subTest(word=word, british=british):
                symbols = lookup.transcribe_like(word, british)
                self.assertEqual(kk_text(symbols) if symbols else None, expected)

    def test_noun_and_verb_readings_of_a_stress_pair(self):
        lookup = kk.KkLookup({}, {
            "present": ["P R EH1 Z AH0 N T".split(), "P R IY0 Z EH1 N T".split()],
            "read": ["R EH1 D".split(), "R IY1 D".split()],
            "either": ["IY1 DH ER0".split(), "AY1 DH ER0".split()]})
        noun, verb = lookup.stress_pair("present")
        self.assertEqual((kk_text(noun), kk_text(verb)), ("ˈprɛzənt", "priˈzɛnt"))
        self.assertEqual(kk.primary_syllable(verb), 1)
        self.assertIsNone(lookup.stress_pair("read"))    # one syllable
        self.assertIsNone(lookup.stress_pair("either"))  # the stress does not move


class CleanDjTest(unittest.TestCase):
    CASES = [
        ("li:d. led", "liːd"),                      # first alternative
        ("'eibrәhæm, -hәm", "ˈeibrəhæm"),           # Cyrillic schwa, partial alternative
        (",æbә'di:nʃә(r)", "ˌæbəˈdiːnʃə"),           # optional r dropped
        ("ә.bri:vi'eiʃәn", "əˌbriːviˈeiʃən"),       # a dot inside a word is secondary stress
        (".æktju'єәriәl", "ˌæktjuˈɛəriəl"),         # Ukrainian ie as open e
        ("'ɔ:^zb\\\\\\\\:^", "ˈɔːɡzbɜːɡ"),           # damaged g and ɜ
        ("'æŋ^lәj", "ˈæŋɡləu"),                     # əu that lost its u
        ("'ei'rәjd", "ˈeiˈrəud"),
        ("kəˈmju:niti ˈsɜːvɪs", "kəˈmjuːniti ˈsɜːvɪs"),
        ("ә,merikәnai'zeiʃən;-ni'z-", "əˌmerikənaiˈzeiʃən"),
        ("/ˈsɜːvɪs/", "ˈsɜːvɪs"),
        ("liv.laiv", "liv"),                        # two readings glued by a dot
        ("ә'bju:s.ә'bju:z", "əˈbjuːs"),
        ("'ækju.pʌŋktʃә", "ˈækjuˌpʌŋktʃə"),         # a dot as secondary stress stays
        ("   ", None),
        ("", None),
    ]

    def test_cases(self):
        for field, expected in self.CASES:
            with self.subTest(field=field):
                self.assertEqual(dj.clean_dj(field), expected)


class PhoneticCodesTest(unittest.TestCase):
    def test_examples_of_the_code_table(self):
        table = codes()
        cases = [
            (kk.arpabet_to_kk("W AO1 T ER0".split()), "`qOtR"),
            ("ˈwɔːtə", "`qO[t@"),
            (kk.arpabet_to_kk("B ER1 D".split()), "bXd"),
            (kk.arpabet_to_kk("JH AH1 JH".split()), "dBVdB"),
            ("θɪŋ", "TYN"),
            ("ˌg", "\\g"),
            ("a b", "ayb"),
        ]
        for symbols, expected in cases:
            with self.subTest(symbols=symbols):
                self.assertEqual(table.encode(symbols), expected)

    def test_symbol_without_code_gives_none(self):
        table = codes()
        self.assertIsNone(table.encode("kuˈtyːr"))  # French y
        self.assertIsNone(table.encode("kɔx"))
        self.assertIsNone(table.encode(""))

    def test_every_stored_byte_is_a_glyph_code(self):
        table = codes()
        text = "ˈəɑʒɜŋɔðɒɚʃθʊʌɝɪːˌabɛdefɡhijklmnoprstuvwæ z"
        encoded = table.encode(text)
        self.assertEqual(len(encoded), len(text))
        for ch in encoded:
            self.assertTrue(64 <= ord(ch) <= 125, ch)
        self.assertNotIn("~", encoded)  # the brackets are never stored

    def test_table_rejects_codes_outside_the_range(self):
        with self.assertRaises(ValueError):
            PhoneticCodes.from_tsv_lines(["byte\tglyph\tipa\tcodepoints\tname\n",
                                          "50\t1\tə\tU+0259\tschwa\n"])


if __name__ == "__main__":
    unittest.main()
