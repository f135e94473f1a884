/*
 * Checks sorting, key normalisation and the similarity, identity and prefix measures of the
 * English, Chinese, Japanese and null collations, calling them only through the Collation
 * interface. Ordering tests pass a list in its expected order to one shared helper that compares
 * every pair, while normalisation tests run tables of key, verdict and result. Double-byte text is
 * written as hex escapes. A literal is split where the next letter is a hex digit, because "\x40a"
 * would be read as one escape.
 */
#include "collation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary_id.h"

namespace lexcore {
namespace {

// These references are bound during static initialisation, so collationFor runs before main and
// must not rely on globals of other source files being ready.
const Collation& english = collationFor(kEnglish);
const Collation& big5 = collationFor(kTraditionalChinese);
const Collation& gb2312 = collationFor(kSimplifiedChinese);

// Compares each word with every word, itself included, in both directions. This catches an order
// that is not antisymmetric or that holds only between neighbours. The list must not hold
// duplicates, since equal words at different positions are expected to differ.
void expectStrictlyAscending(const Collation& collation, const std::vector<std::string>& words) {
  for (size_t i = 0; i < words.size(); ++i) {
    for (size_t j = 0; j < words.size(); ++j) {
      int c = collation.compare(words[i].c_str(), words[j].c_str());
      int expected = i < j ? -1 : i > j ? 1 : 0;
      // Only the sign is tested, as compare may return any non-zero size, such as the difference
      // of two lead bytes.
      EXPECT_EQ((c > 0) - (c < 0), expected) << words[i] << " vs " << words[j];
    }
  }
}

TEST(EnglishCollation, OrdersByLettersThenLengthDigitsPunctuationCaseAndHomograph) {
  // Letters decide first: "b2b" counts as "bb" and so follows "banker", and "apple pie" precedes
  // "apply" because e comes before y. Homograph numbers compare by value, which puts @2 before
  // @10.
  expectStrictlyAscending(english, {"abomb", "a-bomb", "Apple", "apple", "apple@1", "apple@2", "apple@10", "apple pie",
                                    "apply", "bank", "bank@2", "banker", "b2b", "cat", "cat's"});
}

TEST(EnglishCollation, SpacesAroundWordsAndNullStrings) {
  EXPECT_EQ(english.compare("  apple", "apple  "), 0);
  EXPECT_EQ(english.compare(nullptr, nullptr), 0);
  // A string of blanks equals null, and both sort before real words here.
  EXPECT_EQ(english.compare(nullptr, "  "), 0);
  EXPECT_LT(english.compare(nullptr, "a"), 0);
  EXPECT_GT(english.compare("a", nullptr), 0);
}

TEST(EnglishCollation, Normalise) {
  struct Case {
    std::string key;
    bool accepted;
    std::string normalised;
  };
  // A run of blanks between words shrinks to one space, while blanks around "@" disappear. 127
  // bytes is the longest key accepted.
  const Case cases[] = {
      {"  apple \t  pie  ", true, "apple pie"},
      {"apple @ 2", true, "apple@2"},
      {"bank@ 1 2", true, "bank@12"},
      {"bank@1x2", true, "bank@12"},  // after the first digit only digits count
      {"apple@x", true, "apple@x"},
      {"\xC4\xAB\xAA\x47", false, ""},  // a Chinese character
      {"caf\xE9", false, ""},
      {"", false, ""},
      {" \t\n ", false, ""},
      {std::string(127, 'a'), true, std::string(127, 'a')},
      {std::string(128, 'a'), false, ""},
      {std::string(127, 'a') + "   ", false, ""},  // the space would be a 128th byte
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(english.normalise(c.key.c_str(), &out), c.accepted) << "'" << c.key << "' gave '" << out << "'";
    // The output is compared for accepted keys only, so the empty strings in rejected rows are
    // fillers, not expectations.
    if (c.accepted) {
      EXPECT_EQ(out, c.normalised);
    }
  }
}

TEST(EnglishCollation, Measures) {
  // A measure counts equal leading characters and gives kWholeMatch only when both strings run out
  // together. "appl" ends early, so the result is 4.
  EXPECT_EQ(english.similarity("apple", "appl"), 4u);
  EXPECT_EQ(english.similarity("a-pple", "Apple"), kWholeMatch);
  EXPECT_EQ(english.similarity("bank@2", "bank"), kWholeMatch);
  EXPECT_EQ(english.similarityCased("Apple", "apple"), 0u);
  // a and p agree, then P against p stops the cased count at 2.
  EXPECT_EQ(english.similarityCased("apPle", "apple"), 2u);
  EXPECT_EQ(english.similarityAll("apple@2", "apple"), kWholeMatch);
  EXPECT_EQ(english.similarityAll("Apple", "apple "), kWholeMatch);
  // Punctuation counts in this measure, so "-" against "b" stops it after one character, whereas
  // similarity skips the hyphen.
  EXPECT_EQ(english.similarityAll("a-b", "ab"), 1u);
  EXPECT_EQ(english.identical("apple", "apple"), kWholeMatch);
  EXPECT_EQ(english.identical("Apple", "apple"), 0u);
  EXPECT_EQ(english.identical("apple", "apples"), 5u);
  // The prefix ends just before the third letter, so the hyphen is included: "a-b" is 3 bytes. A
  // text with too few letters gives its full length, as the next line shows.
  EXPECT_EQ(english.prefixBytes("a-bc", 2), 3u);
  EXPECT_EQ(english.prefixBytes("ab", 5), 2u);
  EXPECT_EQ(english.prefixBytes("ab", 0), 0u);
}

// Big5: 0xA4 0x40 and 0xA4 0x41 are the first two characters of the common
// block.
TEST(ChineseCollation, DoubleByteCharactersDecideWhateverAsciiPrecedes) {
  // ASCII breaks ties only between words with the same double-byte characters: "z" before A4 40
  // still sorts ahead of a plain A4 41.
  expectStrictlyAscending(big5, {"\xA4\x40", "\xA4\x40@2",
                                 "\xA4\x40"
                                 "a",
                                 "z\xA4\x40", "\xA4\x41", "a\xA4\x41", "\xA5\x40"});
  EXPECT_GT(big5.compare("", "\xA4\x40"), 0);  // empty sorts last
  // Null ranks with the empty string, after real words, the reverse of the English order.
  EXPECT_LT(big5.compare("\xA4\x40", nullptr), 0);
}

TEST(ChineseCollation, Normalise) {
  struct Case {
    const Collation* collation;
    std::string key;
    bool accepted;
    std::string normalised;
  };
  // Unlike the English form, no space survives between ASCII letters: "a b" becomes "ab". A key
  // also needs at least one Chinese character.
  const Case cases[] = {
      {&big5,
       " \xA4\x40 \xA1\x40"
       "a b",
       true,
       "\xA4\x40"
       "ab"},                          // white space and full-width spaces go
      {&big5, "abc", false, ""},       // no Chinese character
      {&big5, "\xA3\xC0", false, ""},  // lead 0xA3 allows trails to 0xBF only
      {&big5, "\xA4", false, ""},      // a lead byte alone
      {&gb2312, "\xA1\xA1\xB0\xA1", true, "\xB0\xA1"},
      {&gb2312, "\xAA\xA1", false, ""},  // lead 0xAA is not GB2312
  };
  for (const Case& c : cases) {
    std::string out;
    bool accepted = c.collation->normalise(c.key.c_str(), &out);
    EXPECT_EQ(accepted, c.accepted) << c.key;
    if (c.accepted) {
      EXPECT_EQ(out, c.normalised);
    }
  }
  std::string out;
  // A4 serves as both lead and trail here, so 126 such bytes read as 63 valid pairs.
  EXPECT_TRUE(big5.normalise(std::string(126, '\xA4').c_str(), &out));                  // 63 characters
  EXPECT_FALSE(big5.normalise((std::string(126, '\xA4') + "\xA4\x40").c_str(), &out));  // 128 bytes
}

TEST(ChineseCollation, Measures) {
  // The ASCII letters are skipped on both sides; A4 40 matches, then A4 41 against A4 42 ends the
  // count at 1.
  EXPECT_EQ(big5.similarity("a\xA4\x40\xA4\x41", "\xA4\x40z\xA4\x42"), 1u);
  EXPECT_EQ(big5.similarity("\xA4\x40", "x\xA4\x40"), kWholeMatch);
  EXPECT_EQ(big5.similarityAll("A\xA4\x40", "a\xA4\x40"), kWholeMatch);
  EXPECT_EQ(big5.similarityAll("a\xA4\x40", "\xA4\x40"), 0u);
  EXPECT_EQ(big5.identical("A\xA4\x40", "a\xA4\x40"), 0u);
  EXPECT_EQ(big5.identical("\xA4\x40\xA4\x41", "\xA4\x40\xA4\x42"), 1u);
  // One byte for "a", two for A4 40 and one for "b" make 4; the walk stops before the second
  // Chinese character.
  EXPECT_EQ(big5.prefixBytes("a\xA4\x40"
                             "b\xA4\x41",
                             1),
            4u);
  EXPECT_EQ(big5.prefixBytes("a\xA4\x40", 0), 1u);
}

// Shift-JIS: hiragana ka 82 A9, ga 82 AA, a 82 A0; katakana ka 83 4A,
// ga 83 4B, small ka 83 95; long-vowel mark 81 5B; full-width A 82 60;
// kanji 88 9F.
const Collation& japanese = collationFor(kJapanese);

TEST(JapaneseCollation, KanaShareSyllableKeysAndBreakTiesByCode) {
  // The five forms of ka share syllable 5, so lead and then trail byte order them. Any further
  // kana outweighs that tie, which puts small ka before ka with a long mark. The mark takes the
  // vowel of ka, key 0, the same as a, and the tie goes to the mark.
  expectStrictlyAscending(japanese, {"\x82\x60",  // full-width A
                                     "\x82\xA9", "\x82\xAA", "\x83\x4A", "\x83\x4B", "\x83\x95",
                                     "\x82\xA9\x81\x5B",  // ka, long mark
                                     "\x82\xA9\x82\xA0",  // ka, a
                                     "\x82\xAB",          // ki
                                     "\x88\x9F"});        // kanji
}

TEST(JapaneseCollation, NormaliseAndMeasures) {
  struct Case {
    std::string key;
    bool accepted;
    std::string normalised;
  };
  // Half-width katakana is kept but is not significant; the row with B1 passes because of the
  // kanji after it.
  const Case cases[] = {
      {" \x81\x40\x82\xA9 a", true,
       "\x82\xA9"
       "a"},
      {"abc", false, ""},
      {"\x81\x5B", false, ""},  // a long-vowel mark after no kana is not significant
      {"\xF0\x40", false, ""},  // no such lead byte
      {"\x82\xA9\x82\x7F", false, ""},
      {"\xB1\x88\x9F", true, "\xB1\x88\x9F"},  // half-width katakana is one byte
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(japanese.normalise(c.key.c_str(), &out), c.accepted) << c.key;
    if (c.accepted) {
      EXPECT_EQ(out, c.normalised);
    }
  }
  // Kana are compared by their bytes here, not by syllable: ka matches, ki against ku does not.
  EXPECT_EQ(japanese.similarity("a\x82\xA9\x82\xAB", "\x82\xA9\x82\xAD"), 1u);
  EXPECT_EQ(japanese.similarity("\x82\xA9", "x\x82\xA9"), kWholeMatch);
  EXPECT_EQ(japanese.prefixBytes("a\x82\xA9"
                                 "b\x82\xAB",
                                 1),
            4u);
  EXPECT_EQ(japanese.identical("\x82\xA9\x82\xAB", "\x82\xA9\x82\xAB"), kWholeMatch);
}

TEST(NullCollation, EverythingEqualEveryKeyRejected) {
  // No collation is assigned to number 9, so the null family answers.
  const Collation& none = collationFor(9);
  std::string out = "x";
  EXPECT_FALSE(none.normalise("apple", &out));
  EXPECT_EQ(none.compare("a", "b"), 0);
  // Even identical strings measure 0 here, not kWholeMatch.
  EXPECT_EQ(none.similarity("a", "a"), 0u);
}

}  // namespace
}  // namespace lexcore
