// Kept files against writers in other processes: the handles of this
// process keep the dictionary's files mapped between calls, and the next
// call after another process wrote, merged into or replaced a file must
// read what the files hold now.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "LexCore.h"
#include "new_word_writer.h"
#include "user_record_test_support.h"

namespace lexcore::testing {
namespace {

constexpr uint32_t kDict = 0x00010301;
constexpr uint32_t kUpdate = 0x02010301;

class KeptFilesAndWriters : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.write(kDict, entriesOf({"apple", "bank", "cat"}));
    dict_ = dicCreateHDICT(kDict);
    ASSERT_NE(dict_, nullptr);
    // Calls enough for the files to be kept, confirmed and mapped.
    for (int call = 0; call < 3; ++call) {
      EXPECT_EQ(mainPartOf(dict_, "bank"), "bank\r\n~Cmeaning of bank\r\n~!");
      EXPECT_EQ(dicIsExistWord(dict_, "banana"), 0);
    }
  }
  void TearDown() override { dicFreeHDICT(dict_); }

  // Runs `write` in a child process; it fails the test when it returns false.
  static void inAnotherProcess(const std::function<bool()>& write) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(write() ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  static std::string mainPartOf(HDICT dict, const char* key) {
    HWORD word = dicSearchWord(dict, key);
    std::string text = word && wordOf(word) == key ? contentOf(word, kDict) : "<missing>";
    dicFreeHWORD(word);
    return text;
  }
  // Through a handle made for the one call, as BookCore does.
  static std::string mainPartOfNewHandle(const char* key) {
    HDICT dict = dicCreateHDICT(kDict);
    std::string text = mainPartOf(dict, key);
    dicFreeHDICT(dict);
    return text;
  }

  TestDictionaryFolder folder_;
  HDICT dict_ = nullptr;
};

TEST_F(KeptFilesAndWriters, UserWordsAndMemosWrittenElsewhereAreSeenAtTheNextCall) {
  inAnotherProcess([] {
    HDICT dict = dicCreateHDICT(kDict);
    bool added = dicAddRecord(dict, "banana", 0, "banana\nyellow fruit", 0) == 1;
    dicFreeHDICT(dict);
    return added;
  });
  EXPECT_EQ(dicIsExistWord(dict_, "banana"), 1);
  EXPECT_EQ(mainPartOf(dict_, "banana"), "banana\r\nyellow fruit\r\n~!");
  EXPECT_EQ(mainPartOfNewHandle("banana"), "banana\r\nyellow fruit\r\n~!");

  // Replaced in place by a longer text, then a memo: writes into files
  // already kept.
  inAnotherProcess([] {
    HDICT dict = dicCreateHDICT(kDict);
    bool replaced = dicAddRecord(dict, "banana", 0, ("banana\n" + std::string(5000, 'y')).c_str(), 0) == 1;
    HWORD word = dicSearchWord(dict, "bank");
    bool memo = dicAddMem(word, "my bank", 0) == 1;
    dicFreeHWORD(word);
    dicFreeHDICT(dict);
    return replaced && memo;
  });
  EXPECT_EQ(mainPartOf(dict_, "banana"), "banana\r\n" + std::string(5000, 'y') + "\r\n~!");
  HWORD bank = dicSearchWord(dict_, "bank");
  EXPECT_EQ(contentOf(bank, 0xFF010301), "my bank");
  dicFreeHWORD(bank);

  inAnotherProcess([] {
    HDICT dict = dicCreateHDICT(kDict);
    HWORD word = dicSearchWord(dict, "banana");
    uint32_t index = 0;
    dicGetHandleInfo(word, DIC_INFO_INDEX, &index);
    dicFreeHWORD(word);
    bool removed = dicDelRecord(dict, index) == 1;
    dicFreeHDICT(dict);
    return removed;
  });
  EXPECT_EQ(dicIsExistWord(dict_, "banana"), 0);
  EXPECT_EQ(mainPartOf(dict_, "banana"), "<missing>");
}

TEST_F(KeptFilesAndWriters, ANewWordFileMergedElsewhereIsSeenAtTheNextCall) {
  const auto path = folder_.programFolder() / "update.dnw";
  inAnotherProcess([&] {
    std::vector<std::string> problems;
    auto built =
        compileNewWordPackage(kDict, {{"banana", {"~Cnew fruit"}, 1, 1}, {"bank", {"~Cnewer bank"}, 1, 2}}, &problems);
    if (!built) return false;
    folder_.replace(kUpdate, FileKind::kTables, built->tables);
    std::ofstream(path, std::ios::binary) << built->file;
    return dicAddNewWord(widePath(path).data()) == 1;
  });
  // The update set's tables are read when a handle is made.
  EXPECT_EQ(mainPartOfNewHandle("banana"), "banana\r\n~Cnew fruit\r\n~!");
  EXPECT_EQ(mainPartOfNewHandle("bank"), "bank\r\n~Cnewer bank\r\n~!");
  EXPECT_EQ(dicGetWordCount(dict_), 4u);
}

TEST_F(KeptFilesAndWriters, FilesReplacedOrRewrittenElsewhereAreSeenAtTheNextCall) {
  // A whole new set renamed over the old one.
  inAnotherProcess([&] {
    folder_.write(kDict, entriesOf({"apple", "banana", "bank", "cat"}));
    return true;
  });
  // New decoding tables come with the set: a handle reads them when made.
  EXPECT_EQ(mainPartOfNewHandle("banana"), "banana\r\n~Cmeaning of banana\r\n~!");
  for (int call = 0; call < 3; ++call) EXPECT_EQ(dicGetWordCount(dict_), 4u);  // mapped again

  // The same files rewritten in place, shorter: a mapping of the old length
  // must not be read.
  TestDictionaryFolder other;
  other.write(kDict, entriesOf({"ant"}));
  const auto index = other.read(kDict, FileKind::kIndex), data = other.read(kDict, FileKind::kData),
             tables = other.read(kDict, FileKind::kTables);
  inAnotherProcess([&] {
    folder_.replace(kDict, FileKind::kData, data);
    folder_.replace(kDict, FileKind::kIndex, index);
    folder_.replace(kDict, FileKind::kTables, tables);
    return true;
  });
  EXPECT_EQ(dicGetWordCount(dict_), 1u);
  EXPECT_EQ(mainPartOfNewHandle("ant"), "ant\r\n~Cmeaning of ant\r\n~!");
}

}  // namespace
}  // namespace lexcore::testing
