// What an interrupted update leaves, built by hand, and put right by the
// next update: duplicate entries, user words missing from the main index,
// main-index entries of records the user-word index no longer names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LexCore.h"
#include "collation.h"
#include "user_record_index.h"
#include "user_record_test_support.h"

namespace lexcore::testing {
namespace {

constexpr uint32_t kDict = 0x00010301;
constexpr uint32_t kUser = 0x7F010301;
constexpr uint32_t kMemo = 0xFF010301;

class UserRecordRepair : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.write(kDict, entriesOf({"mnemonic", "moan", "mobster", "stock", "stockton", "strength"}));
    dict_ = dicCreateHDICT(kDict);
    ASSERT_NE(dict_, nullptr);
  }
  void TearDown() override { dicFreeHDICT(dict_); }

  // Changes an index file as an interrupted writer would have left it.
  void damage(DictionaryId set, const std::function<void(IndexImage&)>& change) {
    IndexImage index;
    ASSERT_EQ(IndexImage::load(folder_.path(set, FileKind::kIndex), index), IndexFault::kNone);
    change(index);
    ASSERT_EQ(index.save(folder_.path(set, FileKind::kIndex)), IndexFault::kNone);
  }

  std::vector<std::string> mainWords() {
    std::vector<std::string> words;
    for (uint32_t i = 0; i < dicGetWordCount(dict_); ++i) {
      HWORD word = dicSearchRecord(dict_, i);
      words.push_back(word ? wordOf(word) : "<unreadable>");
      dicFreeHWORD(word);
    }
    return words;
  }

  // Every word found by its own headword, the main index sorted without
  // repeats, and the user-word index naming exactly the main index's user words.
  void expectWhole(const std::vector<std::string>& expected) {
    const auto words = mainWords();
    EXPECT_EQ(words, expected);
    const Collation& collation = collationFor(1);
    for (size_t i = 1; i < words.size(); ++i)
      EXPECT_LT(collation.compare(words[i - 1].c_str(), words[i].c_str()), 0) << words[i];
    for (const std::string& w : words) EXPECT_EQ(dicIsExistWord(dict_, w.c_str()), 1) << w;
    std::vector<uint32_t> userInMain;
    for (uint32_t e : indexEntries(folder_, kDict))
      if (e >> 24 == 0x7F) userInMain.push_back(e);
    auto user = indexEntries(folder_, kUser);
    std::sort(userInMain.begin(), userInMain.end());
    std::sort(user.begin(), user.end());
    EXPECT_EQ(userInMain, user);
    expectEveryEntryReads(kDict);
  }

  int mainIndexOf(const char* key) {
    HWORD word = dicSearchWord(dict_, key);
    uint32_t index = 0;
    dicGetHandleInfo(word, DIC_INFO_INDEX, &index);
    dicFreeHWORD(word);
    return static_cast<int>(index);
  }

  TestDictionaryFolder folder_;
  HDICT dict_ = nullptr;
};

// A user word's main entry doubled (an in-place shift cut short), then the
// word deleted and another added: the stale copy must not come to name the
// new record at the wrong place.
TEST_F(UserRecordRepair, DuplicateThenDeleteThenAddKeepsOrder) {
  ASSERT_EQ(dicAddRecord(dict_, "aardvark", 0, "aardvark\nfirst", 0), 1);
  damage(kDict, [](IndexImage& index) { index.insert(1, index.entry(0), 0); });
  ASSERT_EQ(dicDelRecord(dict_, 0), 1);
  ASSERT_EQ(dicAddRecord(dict_, "monday", 0, "monday\nsecond", 0), 1);
  expectWhole({"mnemonic", "moan", "mobster", "monday", "stock", "stockton", "strength"});
}

// A stale copy from an older writer that already names a later record: the
// copy between its neighbours stays, the misplaced one goes.
TEST_F(UserRecordRepair, MisplacedCopyOfAUserWordGoes) {
  ASSERT_EQ(dicAddRecord(dict_, "monday", 0, "monday\nx", 0), 1);
  damage(kDict, [](IndexImage& index) { index.insert(0, index.entry(3), 0); });
  ASSERT_EQ(dicAddRecord(dict_, "zulu", 0, "zulu\nz", 0), 1);
  expectWhole({"mnemonic", "moan", "mobster", "monday", "stock", "stockton", "strength", "zulu"});
}

// An add killed after the user-word index took the word: the next update
// enters it into the main index at its place.
TEST_F(UserRecordRepair, UserWordMissingFromTheMainIndexIsEntered) {
  ASSERT_EQ(dicAddRecord(dict_, "monday", 0, "monday\nx", 0), 1);
  damage(kDict, [](IndexImage& index) { index.remove(3); });
  EXPECT_EQ(dicIsExistWord(dict_, "monday"), 0);
  ASSERT_EQ(dicAddRecord(dict_, "alpha", 0, "alpha\na", 0), 1);
  expectWhole({"alpha", "mnemonic", "moan", "mobster", "monday", "stock", "stockton", "strength"});
}

// A delete killed after the user-word index let go: the main entry, whose
// chain may be free already, goes too.
TEST_F(UserRecordRepair, MainEntryOfAnUnnamedRecordGoes) {
  ASSERT_EQ(dicAddRecord(dict_, "monday", 0, "monday\nx", 0), 1);
  damage(kUser, [](IndexImage& index) { index.remove(0); });
  HWORD word = dicSearchWord(dict_, "stock");
  ASSERT_EQ(dicAddMem(word, "a memo", 0), 1);  // memo updates leave user words alone
  dicFreeHWORD(word);
  EXPECT_EQ(dicIsExistWord(dict_, "monday"), 1);
  ASSERT_EQ(dicDelRecord(dict_, static_cast<uint32_t>(mainIndexOf("stock"))), 0);  // not a user word
  expectWhole({"mnemonic", "moan", "mobster", "stock", "stockton", "strength"});
  ASSERT_EQ(dicAddRecord(dict_, "monday", 0, "monday\nagain", 0), 1);
  expectWhole({"mnemonic", "moan", "mobster", "monday", "stock", "stockton", "strength"});
}

TEST_F(UserRecordRepair, RepeatedMemoAndUserEntriesGo) {
  HWORD word = dicSearchWord(dict_, "moan");
  ASSERT_EQ(dicAddMem(word, "first", 0), 1);
  ASSERT_EQ(dicAddRecord(dict_, "monday", 0, "monday\nx", 0), 1);
  damage(kMemo, [](IndexImage& index) { index.insert(1, index.entry(0), 0); });
  damage(kUser, [](IndexImage& index) { index.insert(1, index.entry(0), 0); });
  ASSERT_EQ(dicAddMem(word, "second", 0), 1);
  EXPECT_EQ(indexEntries(folder_, kMemo).size(), 1u);
  dicFreeHWORD(word);
  ASSERT_EQ(dicDelRecord(dict_, static_cast<uint32_t>(mainIndexOf("monday"))), 1);
  expectWhole({"mnemonic", "moan", "mobster", "stock", "stockton", "strength"});
}

// A delete names its word by the position the caller found it at; a repair
// that takes out a repeated entry before it must not make it delete the
// word after.
TEST_F(UserRecordRepair, DeleteFollowsItsWordThroughARepair) {
  ASSERT_EQ(dicAddRecord(dict_, "aardvark", 0, "aardvark\na", 0), 1);
  ASSERT_EQ(dicAddRecord(dict_, "monday", 0, "monday\nm", 0), 1);
  damage(kDict, [](IndexImage& index) { index.insert(1, index.entry(0), 0); });  // aardvark twice
  const int monday = mainIndexOf("monday");
  ASSERT_EQ(monday, 5);
  ASSERT_EQ(dicDelRecord(dict_, static_cast<uint32_t>(monday)), 1);
  expectWhole({"aardvark", "mnemonic", "moan", "mobster", "stock", "stockton", "strength"});
}

}  // namespace
}  // namespace lexcore::testing
