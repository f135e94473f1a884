#include "common/simplified_keys.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
  const char* typed;
  const char* searched;
};

TEST(SimplifiedKeys, KeysBecomeTraditionalWordsFirst) {
  ASSERT_TRUE(common::simplifiedKeysAvailable());
  const KeyCase cases[] = {
      {"电脑", "電腦"},  // character by character
      {"谢谢", "謝謝"},
      {"银行", "銀行"},
      {"头发", "頭髮"},      // a word of the table, not 頭發
      {"理发店", "理髮店"},  // a word inside a longer key
      {"發展", "發展"},      // Traditional already: unchanged
      {"apple", "apple"},    // no Chinese at all
      {"电a脑", "電a腦"},
      {"", ""},
      {"\xF0\x9F\x98\x80电", "\xF0\x9F\x98\x80電"},  // a character outside the BMP passes
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(common::traditionalKeyUtf8(c.typed), c.searched);
  }
}

TEST(SimplifiedKeys, Utf16KeysOfTheSearchPage) {
  EXPECT_EQ(common::traditionalKey(u"电脑"), u"電腦");
  EXPECT_EQ(common::traditionalKey(u"\xD83D"), u"\xD83D");  // a lone surrogate stays
}

}  // namespace
