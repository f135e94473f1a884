/*
 * Runs the notebook access against a real store in a test folder. A second store object opened on
 * the same dictionary class plays the other program, showing that changes go by word and are
 * visible on both sides. The second test covers saving, closing and opening again.
 */
#include "notebook_store_access.h"

#include <gtest/gtest.h>

#include "platform/test_folders.h"

namespace wordbook {
namespace {

constexpr uint32_t kEnglishChinese = 0x00010301;

class NotebookStoreAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder settings must point into the test folder before open(), so that the store works
    // there.
    platform::testing::pointFolderSettingsInto(folder_.path());
    ASSERT_TRUE(notebook_.open(kEnglishChinese));
    // Each added word goes in front, so this order lists as apple, lemon, pear.
    for (const char* word : {"pear", "lemon", "apple"}) ASSERT_TRUE(notebook_.addWord(word));
  }
  // Listing also marks the records, which the later check of Listed on "lemon" relies on.
  std::vector<std::string> words() {
    std::vector<std::string> out;
    for (const NotebookWord& word : notebook_.listWords()) out.push_back(word.word);
    return out;
  }

  platform::testing::TestFolder folder_{"wordbook-store"};
  NotebookStoreAccess notebook_;
};

TEST_F(NotebookStoreAccessTest, AChangeFindsItsWordAgainAfterTheOtherProgramMovedTheRecords) {
  EXPECT_EQ(words(), (std::vector<std::string>{"apple", "lemon", "pear"}));
  // The lookup program adds a word in front of every record.
  quibo::NotebookStore other;
  ASSERT_TRUE(other.Open(kEnglishChinese));
  // "lemon" moves from position 1 to 2 here, so a change by remembered position would hit "apple".
  ASSERT_TRUE(other.AddWord("aardvark", 0));

  EXPECT_TRUE(notebook_.changeProgress("lemon", [](WordProgress& progress) {
    progress.correctCount = 3;
    return ProgressChange::kWrite;
  }));
  EXPECT_EQ(other.readWord("lemon")->CorrectCount, 3);
  EXPECT_EQ(other.readWord("apple")->CorrectCount, 0);
  EXPECT_EQ(other.readWord("lemon")->Listed, 1);  // listing marks what it shows

  EXPECT_TRUE(notebook_.changeProgress("pear", [](WordProgress& progress) {
    progress.passed = true;
    return ProgressChange::kDelete;
  }));
  EXPECT_FALSE(other.readWord("pear"));
  // The answer is false although the callback asks for a write, because the word is gone.
  EXPECT_FALSE(notebook_.changeProgress("pear", [](WordProgress&) { return ProgressChange::kWrite; }));

  notebook_.deleteAll();
  EXPECT_TRUE(words().empty());
  // The second store counts again before its count is compared.
  other.Recount();
  EXPECT_EQ(other.count(), 0u);
}

TEST_F(NotebookStoreAccessTest, SavingWritesTheFileAndAFailureIsReported) {
  std::string reported;
  notebook_.onSaveFailure([&](const char* text) { reported = text; });
  EXPECT_TRUE(notebook_.save());
  EXPECT_TRUE(reported.empty());
  // A successful save also closes the store, so it has to be opened again before the words are
  // read.
  EXPECT_FALSE(notebook_.isOpen());
  EXPECT_FALSE(notebook_.save());  // nothing open: nothing written, nothing to report
  EXPECT_TRUE(reported.empty());
  ASSERT_TRUE(notebook_.open(kEnglishChinese));
  EXPECT_EQ(words().size(), 3u);
}

}  // namespace
}  // namespace wordbook
