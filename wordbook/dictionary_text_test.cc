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

TEST(DictionaryTextTest, CutsNeverSplitADoubleByteCharacter) {
  struct Case {
    uint32_t codePage;
    std::string bytes;
    size_t maxBytes;
    std::string expected;
  } cases[] = {
      {950, "\xC4\xAB\xAA\x47", 3, "\xC4\xAB"},
      {950, "\xC4\xAB\xAA\x47", 4, "\xC4\xAB\xAA\x47"},
      {950, "a\xC4\xAB", 2, "a"},
      {932, "\xA2\xE8", 2, "\xA2\xE8"},  // a half-width katakana, then a lead byte with nothing after it
      {932, "\xA2\xE8", 1, "\xA2"},
      {1252, "caf\xE9", 3, "caf"},
      {950, "", 5, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cutOnCharacterBoundary(c.codePage, c.bytes, c.maxBytes), c.expected) << c.codePage << " " << c.maxBytes;
  }
  EXPECT_EQ(characterCount(950, "\xC4\xAB\xAA\x47"), 2u);
  EXPECT_EQ(characterCount(932, "\xA2\xE8"), 2u);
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
