/*
 * Takes typed explanations through storedEntryText, has contentOf rebuild the content such a word
 * comes back as, and splits that with editableWord, so storing and editing are checked against
 * each other. The last two tests cover what storedRecord keeps and refuses.
 */
#include "user_word_text.h"

#include <gtest/gtest.h>

namespace wordseek {
namespace {

// Byte 1 picks the line prefix: 0x03 here gives "~I", 0x01 in the next constant "~J".
constexpr uint32_t kChineseExplained = 0x00010301;  // English words, Big5 explanations
constexpr uint32_t kEnglishExplained = 0x00010103;  // Big5 words, English explanations

TEST(UserWordText, ExplanationsBecomeOneCodedLineEach) {
  struct Case {
    std::u16string explanation;
    uint32_t dictionary;
    std::u16string stored;
  } cases[] = {
      {u"a~b", kChineseExplained, u"\n~Ia~~b"}, {u"a\r\n\r\nb", kChineseExplained, u"\n~Ia\n~I\n~Ib"},
      {u"a\r\n", kChineseExplained, u"\n~Ia"},  {u"x", kEnglishExplained, u"\n~Jx"},
      {u"~!", kChineseExplained, u"\n~I~~!"},   {u"", kChineseExplained, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(storedEntryText(c.explanation, c.dictionary), c.stored);
}

// The content LexCore gives back for a stored word: "\r\n" lines and "~!".
std::string contentOf(const std::string& word, const std::u16string& stored) {
  std::string text = word;
  for (char16_t c : stored) {
    if (c == u'\n') text += "\r";
    // Narrowing keeps the character only for ASCII, so the typed samples must stay ASCII.
    text.push_back(char(c));
  }
  return text + "\r\n~!";
}

TEST(UserWordText, EditingGivesBackWhatWasTypedTildesAndEndMarksIncluded) {
  // No sample ends in "\r\n", which would not survive: "a\r\n" is stored as "\n~Ia" and comes back
  // as "a".
  for (std::u16string typed : {u"a\r\n\r\nb", u"a~b", u"~!", u"~~!", u"x~", u"~I"}) {
    std::string content = contentOf("w", storedEntryText(typed, kChineseExplained));
    EditableWord word = editableWord(content, kChineseExplained);
    EXPECT_EQ(word.explanation, typed);
    EXPECT_TRUE(word.otherLines.empty());
  }
}

TEST(UserWordText, AnImportedWordKeepsItsOtherLinesInTheirStoredForm) {
  // The literal is cut after each \xFA because a hex escape swallows following hex digits, and "a"
  // and "b" are such digits.
  std::string content =
      "word\r\n~M[\xFA"
      "a\xFA"
      "b]\r\n~Hhead\r\n~Imeaning\r\n~!";
  EditableWord word = editableWord(content, kChineseExplained);
  EXPECT_EQ(word.explanation, u"meaning");
  EXPECT_EQ(word.otherLines, (std::vector<std::string>{"~Mab", "~Hhead"}));
  auto record = storedRecord(u"word", word.otherLines, storedEntryText(u"new", kChineseExplained));
  ASSERT_TRUE(record);
  EXPECT_EQ(*record, "word\n~Mab\n~Hhead\n~Inew");
}

TEST(UserWordText, TextOutsideBig5IsRefusedNotStoredAsQuestionMarks) {
  EXPECT_EQ(storedRecord(u"書", {}, u"\n~I書"), std::optional<std::string>("\xAE\xD1\n~I\xAE\xD1"));
  EXPECT_FALSE(storedRecord(u"word", {}, u"\n~I\U0001F600"));
  // Here the word fails to convert; in the check above it is the entry text.
  EXPECT_FALSE(storedRecord(u"\u0E01", {}, u"\n~Ia"));  // Thai
}

}  // namespace
}  // namespace wordseek
