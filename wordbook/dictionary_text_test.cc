#include "dictionary_text.h"

#include <gtest/gtest.h>

namespace wordbook {
namespace {

TEST(DictionaryTextTest, LanguagesNameTheirCodePages) {
  EXPECT_EQ(codePageOfLanguage(1), 1252u);
  EXPECT_EQ(codePageOfLanguage(2), 936u);
  EXPECT_EQ(codePageOfLanguage(3), 950u);
  EXPECT_EQ(codePageOfLanguage(4), 932u);
  EXPECT_EQ(codePageOfLanguage(5), 949u);
  EXPECT_EQ(codePageOfLanguage(9), 0u);
  EXPECT_EQ(headwordLanguage(0x010301), 1);
}

TEST(DictionaryTextTest, CharactersAreOneOrTwoBytes) {
  EXPECT_EQ(characterLength(950, "\xC4\xAB\xAA\x47", 0), 2u);
  EXPECT_EQ(characterLength(950, "a\xC4\xAB", 0), 1u);
  EXPECT_EQ(characterLength(950, "a\xC4", 1), 1u);  // a lead byte with nothing after it
  EXPECT_EQ(characterLength(1252, "\xE9x", 0), 1u);
  EXPECT_EQ(characterCount(950, "\xC4\xAB\xAA\x47"), 2u);
  EXPECT_EQ(characterCount(932, "\xA2\xE8"), 2u);  // a half-width katakana, then a lead byte at the end
}

TEST(DictionaryTextTest, TheSuffixStartsAtTheFirstAtCharacterNotAtATrailByte) {
  EXPECT_EQ(withoutSuffix(1252, "apple@2"), "apple");
  EXPECT_EQ(withoutSuffix(1252, "apple"), "apple");
  EXPECT_EQ(withoutSuffix(1252, "@x"), "");
  // Big5 A4 40 is one character whose second byte is 0x40.
  EXPECT_EQ(withoutSuffix(950, "\xA4\x40@n"), "\xA4\x40");
  EXPECT_EQ(displayText(950, "\xA4\x40@n"), u"一");
  EXPECT_EQ(displayText(1252, "apple@v"), u"apple");
  EXPECT_EQ(withoutSuffix(u"apple@v"), u"apple");
}

}  // namespace
}  // namespace wordbook
