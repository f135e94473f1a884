#include "keyword_order.h"

#include <gtest/gtest.h>

namespace bookcore {
namespace {

int sign(int v) { return (v > 0) - (v < 0); }

struct OrderCase {
  const char* a;
  const char* b;
  int expected;  // sign of compareKeywords(a, b)
};

TEST(KeywordOrder, OrdersByTheBookRules) {
  const OrderCase cases[] = {
      {"apple", "apple", 0},
      {"Apple", "apple", 0},    // no case tie-break
      {"  apple", "apple", 0},  // leading spaces ignored
      {"apple  ", "apple", 0},  // trailing spaces before the end ignored
      {"apple", "apples", -1},
      {"bank", "bank@1", -1},
      {"bank@1", "bank@2", -1},
      {"bank @2", "bank@2", 0},  // spaces before "@" ignored
      {"bank@10", "bank@9", 1},  // homograph numbers compare as numbers
      {"bank@1", "bat", -1},
      {"z", "\xa4\x40", -1},  // single bytes sort before double-byte characters
      {"\xa4\x40", "z", 1},
      {"\xa4\x40", "\xa4\x41", -1},  // pairs compare by their bytes
      {"\xa4\x40\xa4\x40", "\xa4\x40", 1},
      {"\xa4", "\xa4", 0},  // a lone lead byte at the end stays in bounds
      {"", "   ", 0},
      {nullptr, "   ", 0},
      {nullptr, "a", -1},
      {"a", nullptr, 1},
      {nullptr, nullptr, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(compareKeywords(c.a, c.b)), c.expected)
        << (c.a ? c.a : "(null)") << " vs " << (c.b ? c.b : "(null)");
    if (c.a && c.b) {
      EXPECT_EQ(sign(compareKeywords(c.b, c.a)), -c.expected) << c.b << " vs " << c.a;
    }
  }
}

TEST(KeywordOrder, FirstHomographMatchesTheBareWord) {
  struct MatchCase {
    const char* keyword;
    const char* key;
    bool matches;
  } cases[] = {
      {"bank@1", "bank", true},   {"bank @1", "bank", true}, {"bank@1", "BANK", true},
      {"bank@2", "bank", false},  {"@1", "", false},  // not longer than 2 bytes
      {"bank@1", "bank@1", true}, {"bank", "bank@1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(matchKeyword(c.keyword, c.key) == 0, c.matches) << c.keyword << " / " << c.key;
}

}  // namespace
}  // namespace bookcore
