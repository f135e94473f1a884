/*
 * Writes a small dictionary to a test folder, opens it through the engine and checks that
 * DictionaryLookup gives exact matches and whole entries. The fixture repeats this for each test,
 * and TearDown frees the handle while the folder object still exists.
 */
#include "dictionary_lookup.h"

#include <gtest/gtest.h>

#include "test_dictionary_folder.h"

namespace wordbook {
namespace {

constexpr uint32_t kEnglish = 0x00010301;

class DictionaryLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<lexcore::SourceEntry> entries =
        lexcore::testing::entriesOf({"applaud", "apple", "bank@1", "bank@2", "pear"});
    // Long enough that a read through a small fixed buffer would lose part of the run of z that
    // the length test looks for.
    entries.push_back({"zebra", {std::string(30000, 'z')}, 1, 99});
    // The dictionary has to be written before dicCreateHDICT can open it.
    folder_.write(kEnglish, entries);
    dictionary_ = dicCreateHDICT(kEnglish);
    ASSERT_NE(dictionary_, nullptr);
  }
  void TearDown() override { dicFreeHDICT(dictionary_); }

  lexcore::testing::TestDictionaryFolder folder_;
  HDICT dictionary_ = nullptr;
};

TEST_F(DictionaryLookupTest, OnlyTheWordItselfIsFoundNeverTheNearestHeadword) {
  DictionaryLookup lookup(dictionary_, kEnglish);
  EXPECT_EQ(lookup.headwordOf("apple"), "apple");
  EXPECT_EQ(lookup.headwordOf("appl"), std::nullopt);   // the search would land on a neighbour
  EXPECT_EQ(lookup.headwordOf("Apple"), std::nullopt);  // letter case matters
  EXPECT_EQ(lookup.headwordOf("apples"), std::nullopt);
  EXPECT_EQ(lookup.headwordOf(""), std::nullopt);
  EXPECT_EQ(lookup.headwordOf("bank@2"), "bank@2");
  // Both "bank@1" and "bank@2" are valid answers here, so only the part they share is checked.
  std::optional<std::string> bank = lookup.headwordOf("bank");
  ASSERT_TRUE(bank);
  EXPECT_EQ(bank->substr(0, 5), "bank@");
  EXPECT_EQ(lookup.entryOf("appl"), std::nullopt);
}

TEST_F(DictionaryLookupTest, EntriesComeWholeWhateverTheirLength) {
  DictionaryLookup lookup(dictionary_, kEnglish);
  std::optional<std::string> apple = lookup.entryOf("apple");
  ASSERT_TRUE(apple);
  EXPECT_NE(apple->find("meaning of apple"), std::string::npos);
  std::optional<std::string> zebra = lookup.entryOf("zebra");
  ASSERT_TRUE(zebra);
  EXPECT_NE(zebra->find(std::string(30000, 'z')), std::string::npos);
}

}  // namespace
}  // namespace wordbook
