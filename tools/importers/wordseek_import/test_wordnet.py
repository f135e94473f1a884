import unittest

from wordseek_import.wordnet import WordNet, parse_data_line

# Two adjective synsets that point at each other with an antonym pointer
# between their first words, and a noun synset, in the data.* layout.
ADJ_DATA = [
    "  1 This is a licence header line\n",
    "00001740 00 a 02 good 0 full(a) 0 001 ! 00002000 a 0101 | having desirable qualities;"
    ' "good news from the hospital"; "a good report card"; "a full day"\n',
    "00002000 00 a 01 bad 0 001 ! 00001740 a 0101 | having undesirable qualities;"
    ' "bad news"\n',
]
ADJ_INDEX = [
    "  1 licence\n",
    "good a 1 1 ! 1 1 00001740\n",
    "bad a 1 1 ! 1 1 00002000\n",
    "full a 1 1 ! 1 0 00001740\n",
]
NOUN_DATA = [
    "00003000 04 n 02 good 0 goodness 0 000 | moral excellence; \"for your own good\"\n",
]
NOUN_INDEX = ["good n 1 0 1 1 00003000\n"]


def small_wordnet() -> WordNet:
    wn = WordNet()
    wn.add_data_lines("a", ADJ_DATA)
    wn.add_index_lines("a", ADJ_INDEX)
    wn.add_data_lines("n", NOUN_DATA)
    wn.add_index_lines("n", NOUN_INDEX)
    return wn


class WordNetTest(unittest.TestCase):
    def test_data_line(self):
        offset, synset = parse_data_line(ADJ_DATA[1])
        self.assertEqual(offset, 1740)
        self.assertEqual(synset.words, ["good", "full"])  # adjective markers removed
        self.assertEqual(synset.antonyms, [(1, ("a", 2000), 1)])
        self.assertEqual(synset.examples[0], "good news from the hospital")
        self.assertIsNone(parse_data_line(ADJ_DATA[0]))

    def test_lookup_collects_synonyms_antonyms_and_examples(self):
        info = small_wordnet().lookup("good")
        # Equal sense counts keep WordNet's file order: nouns first.
        self.assertEqual(info.synonyms, ["goodness", "full"])
        self.assertEqual(info.antonyms, ["bad"])
        # Examples that do not hold the word ("a full day") are not kept.
        self.assertEqual(info.examples, {"adj.": ["good news from the hospital",
                                                  "a good report card"],
                                         "n.": ["for your own good"]})

    def test_antonym_belongs_to_its_source_word_only(self):
        info = small_wordnet().lookup("full")
        self.assertEqual(info.synonyms, ["good"])
        self.assertEqual(info.antonyms, [])
        self.assertEqual(info.examples, {"adj.": ["a full day"]})

    def test_unknown_word(self):
        info = small_wordnet().lookup("zebra")
        self.assertEqual((info.synonyms, info.antonyms, info.examples), ([], [], {}))


if __name__ == "__main__":
    unittest.main()
