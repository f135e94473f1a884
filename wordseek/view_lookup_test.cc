// The word a double click in the entry view looks up.
#include "view_lookup.h"

#include <gtest/gtest.h>

namespace wordseek {
namespace {

TEST(ViewLookupTest, TheWordAtTheStartOfTheClickedText) {
  struct Case {
    std::string tagged;
    std::u16string word;
  } cases[] = {
      {"fcharset0  canoe up on the bank", u"canoe"},
      {"fcharset0  apple's", u"apple"},
      {"fcharset0  Bank.", u"Bank"},
      {"fcharset136\xBB\xC8\xA6\xE6\xA6\x73\xB4\xDA\xA1\x46\xBB\xC8", u"銀行存款"},  // 銀行存款；銀
      {"fcharset134\xD2\xF8\xD0\xD0 bank", u"银行"},
      {"fcharset136abc", u"abc"},  // Latin letters in a Big5 run
      {"fcharset0  ", u""},
      {"fcharset0  123", u""},
      {"fcharset0", u""},        // the tag alone, cut short
      {"fcharset999word", u""},  // no such character set
      {"xcharset0  word", u""},
      {"", u""},
      {"fcharset136\xBB", u""},  // a lead byte without its trail
  };
  for (const Case& c : cases) EXPECT_EQ(wordToLookUp(c.tagged), c.word) << c.tagged;
}

}  // namespace
}  // namespace wordseek
