#include "common/notebook_record.h"

#include <string>

#include <gtest/gtest.h>

namespace quibo {
namespace {

int sign(int value) { return (value > 0) - (value < 0); }

TEST(NotebookRecordTest, WordsCompareWithAsciiCaseFoldedThenByBytes) {
  struct Case {
    std::string a, b;
    int order;
  };
  const Case cases[] = {
      {"apple", "apple", 0},
      {"Apple", "apple", -1},
      {"apple", "Apple", 1},
      {"APPLE", "apricot", -1},
      {"app", "apple", -1},
      {"Zoo", "apple", 1},
      {"a_b", "aBc", -1},        // '_' lies below the lower-case letters
      {"\xB0\xDA", "apple", 1},  // bytes above ASCII are not folded
      {"", "a", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sign(compareNotebookWords(c.a, c.b)), c.order) << c.a << " vs " << c.b;
    EXPECT_EQ(sign(compareNotebookWords(c.b, c.a)), -c.order) << c.b << " vs " << c.a;
  }
}

TEST(NotebookRecordTest, WordsAreCutToSeventyNineBytesOnACharacterBoundary) {
  const std::string ascii(100, 'a');
  // 78 ASCII bytes then a Big5 pair: the pair would end at byte 80, so it goes.
  const std::string big5Across = std::string(78, 'a') + "\xA4\xA4" + "b";
  // A trail byte that looks like a lead byte (0xA4 0xA4 ...) is not taken for one.
  std::string big5Pairs;
  for (int i = 0; i < 45; ++i) big5Pairs += "\xA4\xA4";
  struct Case {
    std::string word;
    uint32_t codePage;
    size_t kept;
  };
  const Case cases[] = {
      {"apple", 1252, 5},
      {ascii, 1252, 79},
      {big5Across, 950, 78},
      {big5Across, 1252, 79},
      {big5Pairs, 950, 78},
      {std::string("ab\0cd", 5), 1252, 2},
      {std::string(79, 'x'), 950, 79},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cutNotebookWord(c.word, c.codePage).size(), c.kept) << c.word.size() << " bytes in " << c.codePage;
  }
}

TEST(NotebookRecordTest, TheCodePageFollowsTheHeadwordLanguage) {
  EXPECT_EQ(notebookCodePage(0x010301), 1252u);
  EXPECT_EQ(notebookCodePage(0x000103), 950u);
  EXPECT_EQ(notebookCodePage(0x000102), 936u);
  EXPECT_EQ(notebookCodePage(0x7F000104), 932u);
}

TEST(NotebookRecordTest, TheWordStopsAtTheFieldEvenWithoutATerminator) {
  NotebookRecord record{};
  for (char& c : record.Word) c = 'w';
  EXPECT_EQ(record.word().size(), kNotebookWordBytes);
}

}  // namespace
}  // namespace quibo
