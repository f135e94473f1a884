/*
 * Checks the hint line and the question text apart from each other: the question cases pass a
 * ready-made hint instead of calling buildHint().
 */
#include "quiz_question.h"

#include <gtest/gtest.h>

namespace wordbook {
namespace {

// In code page 950 these characters take two bytes each, so the four-byte word must give two
// marks, and the two-byte word counts as a single character and stays hidden.
TEST(QuizQuestionTest, HintsForSingleAndDoubleByteWords) {
  struct Case {
    uint32_t codePage;
    std::string word;
    bool first, length;
    std::string expected;
  } cases[] = {
      {1252, "apple", false, false, ""},
      {1252, "apple", false, true, "_ _ _ _ _ \r\n"},
      {1252, "apple", true, true, "a _ _ _ _ \r\n"},
      {1252, "apple", true, false, "a\r\n"},
      {1252, "a", true, false, "_\r\n"},
      {1252, "a", true, true, "_ \r\n"},
      {950, "\xC4\xAB\xAA\x47", false, true, "_ _ \r\n"},
      {950, "\xC4\xAB\xAA\x47", true, true, "\xC4\xAB_ \r\n"},
      {950, "\xC4\xAB\xAA\x47", true, false, "\xC4\xAB\r\n"},
      {950, "\xA4\x40", true, true, "_ \r\n"},
      {950, "\xA4\x40", true, false, "_\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(buildHint(c.codePage, c.word, {.first = c.first, .length = c.length}), c.expected) << c.word;
  }
}

TEST(QuizQuestionTest, TheQuestionDropsTheHeadwordLine) {
  const std::string content = "~-apple\r\nn. a fruit\r\nexample\r\n~!";
  EXPECT_EQ(buildQuestion(content, ""), "n. a fruit\r\nexample\r\n~!");
  EXPECT_EQ(buildQuestion(content, "a\r\n"), "~-a\r\nn. a fruit\r\nexample\r\n~!");
  // The "~A" code makes the line after the headword go as well, so "~M[ap]" is dropped here, while
  // the last case has no such code and keeps its "~M[x]".
  EXPECT_EQ(buildQuestion("~-apple\r\n~M[ap]\r\n~A n.\r\n", ""), "~A n.\r\n");
  EXPECT_EQ(buildQuestion("no line end", ""), "");
  // The built-in entries repeat the headword in a header line after the first.
  EXPECT_EQ(buildQuestion("lemon\n~-lemon\r\n~M[x]\r\nn. fruit\r\n~!", "l\r\n"), "~-l\r\n~M[x]\r\nn. fruit\r\n~!");
}

}  // namespace
}  // namespace wordbook
