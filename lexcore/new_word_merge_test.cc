// dicAddNewWord with new-word files made by the new-word writer.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "LexCore.h"
#include "new_word_writer.h"
#include "platform/file_fault_injection.h"
#include "user_record_test_support.h"

namespace lexcore::testing {
namespace {

constexpr uint32_t kDict = 0x00010301;
constexpr uint32_t kUpdate = 0x02010301;
constexpr uint32_t kStaging = 0x80010301;

// Each test gets its own dictionary folder with three main words. A test builds a package, which
// also installs the matching update tables, merges it through the public call, and then looks at
// the files and at what a search returns.
class Merge : public ::testing::Test {
 protected:
  // Three entries are the baseline for the index counts below: 4 means one word was added, 3 that
  // none was.
  void SetUp() override { folder_.write(kDict, entriesOf({"apple", "bank", "cat"})); }

  // Writes a package and installs its update tables; returns its path.
  std::filesystem::path package(std::vector<SourceEntry> entries, const std::string& tail = "") {
    std::vector<std::string> problems;
    // Later packages are coded with the tables already published.
    const auto published = folder_.read(kUpdate, FileKind::kTables);
    // Coding a later package with other tables would make the records of earlier merges
    // unreadable, since the whole update set is decoded with one table file.
    auto built = compileNewWordPackage(kDict, std::move(entries), &problems, published.empty() ? nullptr : &published);
    EXPECT_TRUE(built.ok()) << (problems.empty() ? "" : problems.front());
    folder_.replace(kUpdate, FileKind::kTables, built->tables);
    const auto path = folder_.programFolder() / "update.dnw";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned. A non-empty `tail` makes the file longer than its header says.
    std::ofstream(path, std::ios::binary) << built->file << tail;
    return path;
  }
  // The wide string is a temporary that lives until the call returns, so its data pointer must not
  // be kept beyond this expression.
  int merge(const std::filesystem::path& path) { return dicAddNewWord(widePath(path).data()); }

  std::string mainPartOf(const char* key) {
    HDICT dict = dicCreateHDICT(kDict);
    HWORD word = dicSearchWord(dict, key);
    // A search for an absent key can yield another word, so the word found is compared with the
    // key before its content is used.
    std::string text = wordOf(word) == key ? contentOf(word, kDict) : "<missing>";
    dicFreeHWORD(word);
    dicFreeHDICT(dict);
    return text;
  }

  TestDictionaryFolder folder_;
};

SourceEntry Staged(std::string word, std::string line, uint8_t level) {
  return {std::move(word), {std::move(line)}, level, 1};
}

TEST_F(Merge, NewAndNewerWordsGoIntoTheUpdateSet) {
  const auto path = package({Staged("banana", "~Cnew fruit", 1), Staged("bank", "~Cnewer bank", 2)});
  // The result is a flag, not a count: two words are merged here and it is still 1. It is 0 when
  // every word was skipped as well as when the merge failed.
  ASSERT_EQ(merge(path), 1);
  const auto main = indexEntries(folder_, kDict);
  // Only banana adds an entry. The entry of bank is overwritten where it stands, which keeps the
  // order apple, banana, bank, cat.
  ASSERT_EQ(main.size(), 4u);
  EXPECT_EQ(main[1] >> 24, 0x02u);  // banana
  EXPECT_EQ(main[2] >> 24, 0x02u);  // bank, replaced
  EXPECT_EQ(mainPartOf("banana"), "banana\r\n~Cnew fruit\r\n~!");
  EXPECT_EQ(mainPartOf("bank"), "bank\r\n~Cnewer bank\r\n~!");
  EXPECT_EQ(mainPartOf("apple"), "apple\r\n~Cmeaning of apple\r\n~!");
  // The staging files stay behind.
  EXPECT_FALSE(folder_.read(kStaging, FileKind::kIndex).empty());

  // Merging the same file again skips every word.
  const auto data = folder_.read(kUpdate, FileKind::kData);
  EXPECT_EQ(merge(path), 0);
  // The level check comes before the append, so a skipped word must not grow the data file either.
  EXPECT_EQ(folder_.read(kUpdate, FileKind::kData), data);
  EXPECT_EQ(indexEntries(folder_, kDict), main);
}

TEST_F(Merge, AHigherLevelReplacesAnEarlierMerge) {
  // The entry of bank still points into the main set here, and levels are compared only with
  // records of the update set, so level 1 is enough to replace it.
  ASSERT_EQ(merge(package({Staged("bank", "~Cfirst", 1)})), 1);
  ASSERT_EQ(merge(package({Staged("bank", "~Csecond", 3)})), 1);
  EXPECT_EQ(mainPartOf("bank"), "bank\r\n~Csecond\r\n~!");
  // Level 2 is below the merged level 3, so the word is skipped and nothing counts as merged.
  EXPECT_EQ(merge(package({Staged("bank", "~Cthird", 2)})), 0);
}

TEST_F(Merge, AUserWordBecomesTheMergedWordWithItsTextAsMemo) {
  HDICT dict = dicCreateHDICT(kDict);
  ASSERT_EQ(dicAddRecord(dict, "hello", 0, "hello\n~Cmy own", 0), 1);
  dicFreeHDICT(dict);
  ASSERT_EQ(merge(package({Staged("hello", "~Cpublished", 1)})), 1);
  // The user word has left its own index, and its chunk is back on the free list.
  EXPECT_TRUE(indexEntries(folder_, 0x7F010301).empty());
  EXPECT_EQ(freeChunks(folder_, 0x7F010301), (std::vector<uint32_t>{4}));
  // The user word already had an entry in the main index; the merge overwrites it, so hello is
  // listed once beside the three original words.
  EXPECT_EQ(indexEntries(folder_, kDict).size(), 4u);
  dict = dicCreateHDICT(kDict);
  HWORD word = dicSearchWord(dict, "hello");
  EXPECT_EQ(contentOf(word, kDict), "hello\r\n~Cpublished\r\n~!");
  // The memo is the user's text as it was stored, with its bare line feed, unlike the main part,
  // which comes back with CR LF line ends and a closing mark.
  EXPECT_EQ(contentOf(word, 0xFF010301), "hello\n~Cmy own");
  dicFreeHWORD(word);
  dicFreeHDICT(dict);
}

TEST_F(Merge, ALevelZeroRecordStopsTheMerge) {
  // The writer sorts the words, so beta lies between the other two: alpha is merged before the
  // stop, and gamma is never reached despite its level of 1.
  ASSERT_EQ(merge(package({Staged("alpha", "~Ca", 1), Staged("beta", "~Cb", 0), Staged("gamma", "~Cg", 1)})), 1);
  EXPECT_NE(mainPartOf("alpha"), "<missing>");
  EXPECT_EQ(mainPartOf("beta"), "<missing>");
  EXPECT_EQ(mainPartOf("gamma"), "<missing>");
}

TEST_F(Merge, DamagedFilesChangeNothing) {
  const auto before = folder_.read(kDict, FileKind::kIndex);
  EXPECT_EQ(merge(package({Staged("banana", "~Cx", 1)}, "!")), 0);  // one byte too many
  // The size check fails before anything is unpacked, so no staging file may appear.
  EXPECT_FALSE(std::filesystem::exists(folder_.path(kStaging, FileKind::kIndex)));
  EXPECT_EQ(dicAddNewWord(nullptr), 0);
  const LexWChar empty[] = {0};
  EXPECT_EQ(dicAddNewWord(empty), 0);
  EXPECT_EQ(merge(folder_.programFolder() / "missing.dnw"), 0);
  EXPECT_EQ(folder_.read(kDict, FileKind::kIndex), before);
}

TEST_F(Merge, WithoutUpdateTablesNothingIsMerged) {
  const auto path = package({Staged("banana", "~Cx", 1)});
  // The helper has just installed the tables, so they are removed after the package is built; the
  // merge looks for them before it writes anything.
  std::filesystem::remove(folder_.path(kUpdate, FileKind::kTables));
  EXPECT_EQ(merge(path), 0);
  EXPECT_EQ(indexEntries(folder_, kDict).size(), 3u);
}

// Failing each write of a merge in turn: the words merged before the
// failure stay, and every index entry still reads.
TEST(MergeFaults, EveryInterruptedMergeLeavesReadableEntries) {
  auto prepare = [](TestDictionaryFolder& folder) {
    folder.write(kDict, entriesOf({"apple", "bank", "cat"}));
    HDICT dict = dicCreateHDICT(kDict);
    dicAddRecord(dict, "hello", 0, "hello\n~Cmy own", 0);
    dicFreeHDICT(dict);
    std::vector<std::string> problems;
    // The three words take the three paths of a merge: banana is inserted, bank replaces a main
    // entry, and hello replaces a user word.
    auto built = compileNewWordPackage(
        kDict, {Staged("banana", "~Cnew", 1), Staged("bank", "~Cnewer", 1), Staged("hello", "~Cpublished", 1)},
        &problems);
    folder.replace(kUpdate, FileKind::kTables, built->tables);
    const auto path = folder.programFolder() / "update.dnw";
    std::ofstream(path, std::ios::binary) << built->file;
    return path;
  };
  auto merge = [](const std::filesystem::path& path) { return dicAddNewWord(widePath(path).data()); };
  // A merge that fails at a later word still reports the words before it.
  failEachWriteInTurn(prepare, merge, [](const std::filesystem::path&, int) {
    expectEveryEntryReads(kDict);
    // The user's text is never lost: it is the user word or the memo.
    HDICT dict = dicCreateHDICT(kDict);
    HWORD word = dicSearchWord(dict, "hello");
    // Both can be true at once: the memo is written before the main index stops naming the user
    // word, so a failure between the two steps leaves the text in both places.
    const bool user = contentOf(word, kDict) == "hello\r\n~Cmy own\r\n~!";
    const bool memo = contentOf(word, 0xFF010301) == "hello\n~Cmy own";
    EXPECT_TRUE(user || memo) << contentOf(word, kDict) << " / " << contentOf(word, 0xFF010301);
    dicFreeHWORD(word);
    dicFreeHDICT(dict);
  });
}

}  // namespace
}  // namespace lexcore::testing
