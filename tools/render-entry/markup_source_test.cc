/*
 * Runs entryBytesFromAuthoring with its default code page and compares the exact bytes it returns,
 * then checks that input it cannot encode gives a failed result.
 */
#include "markup_source.h"

#include <gtest/gtest.h>

namespace render_entry {
namespace {

TEST(MarkupSourceTest, ConvertsTextEscapesAndPhonetics) {
  struct Case {
    std::string authored;
    std::string bytes;
  } cases[] = {
      {"~Bcat\n~!", "~Bcat\r\n~!"},
      {"a\r\nb", "a\r\nb"},
      {"~B\xE8\xB2\x93~!", "~B\xBF\xDF~!"},  // 貓 in Big5
      {"\\x01\\\\\\{", "\x01\\{"},
      {"~M[{k\xC3\xA6t}]",
       "~M[\xFA"
       "k\xFA"
       "x\xFA"
       "t]"},  // æ is byte 120
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.authored);
    auto bytes = entryBytesFromAuthoring(c.authored);
    ASSERT_TRUE(bytes.ok()) << bytes.status().describe();
    EXPECT_EQ(bytes.value(), c.bytes);
  }
}

TEST(MarkupSourceTest, RejectsWhatItCannotWrite) {
  // In order: a brace that is never closed, a euro sign where a phonetic symbol belongs, an
  // unknown escape, and a backslash with nothing after it.
  for (const char* authored : {"{k", "{\xE2\x82\xAC}", "\\q", "tail\\"}) {
    SCOPED_TRACE(authored);
    EXPECT_FALSE(entryBytesFromAuthoring(authored).ok());
  }
}

}  // namespace
}  // namespace render_entry
