// dicExportOwnerWord and dicImportOwnerWord on dictionaries made by the
// dictionary writer.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "LexCore.h"
#include "owner_word_file.h"
#include "platform/file_fault_injection.h"
#include "user_record_test_support.h"

namespace lexcore::testing {
namespace {

// The three identifiers share their low 24 bits and differ in the top byte, which selects the set:
// 0x00 the main set, 0x7F user words, 0xFF memos.
constexpr uint32_t kDict = 0x00010301;
constexpr uint32_t kUser = 0x7F010301;
constexpr uint32_t kMemo = 0xFF010301;

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test a folder with a three-word dictionary and an open handle. The folder is written
// before the handle is created, and the handle is freed before `folder_` is destroyed. The wide
// path is a temporary that lives until the call returns.
class OwnerWords : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.write(kDict, entriesOf({"apple", "bank", "cat"}));
    dict_ = dicCreateHDICT(kDict);
    file_ = folder_.programFolder() / "mine.dbl";
  }
  void TearDown() override { dicFreeHDICT(dict_); }
  int exportTo(const std::filesystem::path& path) { return dicExportOwnerWord(kDict, widePath(path).data()); }
  int importFrom(const std::filesystem::path& path) { return dicImportOwnerWord(kDict, widePath(path).data()); }

  TestDictionaryFolder folder_;
  HDICT dict_ = nullptr;
  std::filesystem::path file_;
};

TEST_F(OwnerWords, EmptyExportAndItsImport) {
  ASSERT_EQ(exportTo(file_), 1);
  // The length 32 is given because the literal is full of NULs. It reads as version 1, one
  // section, 0x20 bytes in all, the dictionary number low byte first, no words, no memos and a
  // section of 0x10 bytes.
  const std::string expect("FWOS\1\0\0\0\1\0\0\0\x20\0\0\0\x01\x03\x01\0\0\0\0\0\0\0\0\0\x10\0\0\0", 32);
  EXPECT_EQ(readAll(file_), expect);
  const auto index = folder_.read(kDict, FileKind::kIndex);
  const auto user = folder_.read(kUser, FileKind::kData);
  EXPECT_EQ(importFrom(file_), 1);
  EXPECT_EQ(folder_.read(kDict, FileKind::kIndex), index);
  EXPECT_EQ(folder_.read(kUser, FileKind::kData), user);
  EXPECT_EQ(dicExportOwnerWord(0x7F010301, widePath(file_).data()), 0);
  EXPECT_EQ(dicExportOwnerWord(kDict, nullptr), 0);
}

TEST_F(OwnerWords, RoundTripIntoAnotherInstallation) {
  ASSERT_EQ(dicAddRecord(dict_, "hello", 0, "hello\n~Mhel\n~Cdropped on the way\n~Ikept\n", 0), 1);
  HWORD word = dicSearchWord(dict_, "bank");
  // The memo's ~C line survives where the user word's does not, because export recodes it to ~I,
  // which import keeps.
  ASSERT_EQ(dicAddMem(word, "remember\n~Cthis", 0), 1);
  dicFreeHWORD(word);
  ASSERT_EQ(exportTo(file_), 1);
  const std::string bytes = readAll(file_);
  EXPECT_NE(bytes.find(std::string("hello\0\0\0\xB8", 9)), std::string::npos);
  EXPECT_NE(bytes.find("~Ahello\r\n~M[\xFAh\xFA"
                       "e\xFAl]\r\n~I[\xA6\xDB\xAB\xD8\xA6\x72]\r\n"),
            std::string::npos);

  TestDictionaryFolder other;
  other.write(kDict, entriesOf({"apple", "bank", "cat"}));
  HDICT dict = dicCreateHDICT(kDict);
  ASSERT_EQ(dicImportOwnerWord(kDict, widePath(file_).data()), 1);
  // Three dictionary words plus hello; the memo for bank adds no word.
  EXPECT_EQ(dicGetWordCount(dict), 4u);
  word = dicSearchWord(dict, "hello");
  // Only H, I, J, M and N lines travel; each stored line ends in a line feed.
  EXPECT_EQ(contentOf(word, kDict),
            "hello\r\n~M[\xFAh\xFA"
            "e\xFAl]\r\n~Ikept\r\n\r\n~!");
  dicFreeHWORD(word);
  word = dicSearchWord(dict, "bank");
  // A memo's first line stands for the headword and is replaced by it.
  EXPECT_EQ(contentOf(word, kMemo), "bank\n~Ithis\n");
  dicFreeHWORD(word);
  // Importing again changes nothing: the user word wins, the memo is rewritten alike.
  const auto user = other.read(kUser, FileKind::kData);
  ASSERT_EQ(dicImportOwnerWord(kDict, widePath(file_).data()), 1);
  EXPECT_EQ(other.read(kUser, FileKind::kData), user);
  dicFreeHDICT(dict);
}

TEST_F(OwnerWords, AnExistingUserWordIsLeftAlone) {
  ASSERT_EQ(dicAddRecord(dict_, "hello", 0, "hello\n~Ifrom the file", 0), 1);
  ASSERT_EQ(exportTo(file_), 1);
  // Adding the same word again replaces its text, so the store and the file now disagree.
  ASSERT_EQ(dicAddRecord(dict_, "hello", 0, "hello\n~Ilocal", 0), 1);
  ASSERT_EQ(importFrom(file_), 1);
  HWORD word = dicSearchWord(dict_, "hello");
  // The text was added without a closing line feed, so no blank line stands before ~!, unlike the
  // imported hello in the round trip.
  EXPECT_EQ(contentOf(word, kDict), "hello\r\n~Ilocal\r\n~!");
  dicFreeHWORD(word);
}

TEST_F(OwnerWords, DamagedFilesAreRejectedWithoutChange) {
  ASSERT_EQ(dicAddRecord(dict_, "hello", 0, "hello\n~Ione", 0), 1);
  ASSERT_EQ(exportTo(file_), 1);
  TestDictionaryFolder other;
  other.write(kDict, entriesOf({"apple", "bank", "cat"}));
  const auto index = other.read(kDict, FileKind::kIndex);
  const std::string good = readAll(file_);
  const auto damaged = folder_.programFolder() / "damaged.dbl";
  // The size field is checked against the real size, so one byte more or less is enough to reject
  // the file.
  for (const std::string& bytes : {good + "x", good.substr(0, good.size() - 1), good.substr(0, 20)}) {
    std::ofstream(damaged, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(importFrom(damaged), 0);
    EXPECT_EQ(other.read(kDict, FileKind::kIndex), index);
  }
  EXPECT_EQ(dicImportOwnerWord(0x00010201, widePath(file_).data()), 0);  // no such section
  EXPECT_EQ(importFrom(folder_.programFolder() / "missing.dbl"), 0);
}

// Words that no user word could have (empty, 128 bytes or more, holding a
// line end) fail their entry instead of becoming records that no delete or
// export could read back.
TEST_F(OwnerWords, WordsAUserWordCannotHaveFailTheirEntry) {
  const std::string text = "~Aw\r\n~J[User-defined]\r\n~Ione\r\n~!\r\n";
  // 128 letters fill the largest field the parser lets through, 128 + 4 = 132, so this word is
  // refused at storing and not at parsing.
  for (const std::string& word : {std::string(128, 'w'), std::string("two\nlines"), std::string("\r")}) {
    OwnerWordEntry entry;
    entry.word = word;
    entry.text = text;
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the import reads them.
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << buildOwnerWordFile(kDict, {entry}, {}, true);
    const auto index = folder_.read(kDict, FileKind::kIndex);
    const auto user = folder_.read(kUser, FileKind::kIndex);
    EXPECT_EQ(importFrom(file_), 0) << word.size();
    EXPECT_EQ(folder_.read(kDict, FileKind::kIndex), index);
    EXPECT_EQ(folder_.read(kUser, FileKind::kIndex), user);
  }
  // A word field that starts with its NUL names no word.
  std::string bytes = buildOwnerWordFile(kDict, {}, {}, true);
  // Built by hand, since buildOwnerWordFile would turn an empty word into an empty entry, which
  // import skips with success. The field is 4 bytes long, and the text is x and its NUL.
  const std::string entry = std::string("\x04\0\0\0\0\0\0\xB8", 8) + std::string("\x02\0\0\0x\0", 6);
  bytes.replace(20, 4, std::string("\x01\0\0\0", 4));  // one user word
  // The entry has 14 bytes, so the section grows to 30 and the file to 46; both fit in the one low
  // byte written here.
  bytes.replace(28, 4, std::string(1, static_cast<char>(16 + entry.size())) + std::string(3, '\0'));
  bytes.replace(12, 4, std::string(1, static_cast<char>(32 + entry.size())) + std::string(3, '\0'));
  std::ofstream(file_, std::ios::binary | std::ios::trunc) << bytes + entry;
  const auto user = folder_.read(kUser, FileKind::kIndex);
  EXPECT_EQ(importFrom(file_), 0);
  EXPECT_EQ(folder_.read(kUser, FileKind::kIndex), user);
  // The longest word a user word can have still comes in.
  OwnerWordEntry longest;
  longest.word = std::string(127, 'w');
  longest.text = text;
  std::ofstream(file_, std::ios::binary | std::ios::trunc) << buildOwnerWordFile(kDict, {longest}, {}, true);
  EXPECT_EQ(importFrom(file_), 1);
}

// Failing each write of an import in turn leaves every entry readable.
TEST(OwnerWordFaults, EveryInterruptedImportLeavesReadableEntries) {
  // Outlives the block below, whose folder is gone before the runs make their own.
  std::string file;
  {
    TestDictionaryFolder source;
    source.write(kDict, entriesOf({"apple", "bank", "cat"}));
    HDICT dict = dicCreateHDICT(kDict);
    dicAddRecord(dict, "hello", 0, "hello\n~Ione\n", 0);
    // With hello, this long record and a memo on bank, the import has to pass through both
    // addUserWord and putMemo.
    dicAddRecord(dict, "zebra", 0, ("zebra\n~I" + std::string(600, 'z') + "\n").c_str(), 0);
    HWORD word = dicSearchWord(dict, "bank");
    dicAddMem(word, "bank\n~Cnote", 0);
    dicFreeHWORD(word);
    dicFreeHDICT(dict);
    const auto path = source.programFolder() / "mine.dbl";
    ASSERT_EQ(dicExportOwnerWord(kDict, widePath(path).data()), 1);
    file = readAll(path);
  }
  // Sets up a run with a fresh dictionary and its own copy of the file, so what one failed write
  // left behind cannot affect another run.
  auto prepare = [&](TestDictionaryFolder& folder) {
    folder.write(kDict, entriesOf({"apple", "bank", "cat"}));
    const auto path = folder.programFolder() / "mine.dbl";
    std::ofstream(path, std::ios::binary) << file;
    return path;
  };
  auto import = [](const std::filesystem::path& path) { return dicImportOwnerWord(kDict, widePath(path).data()); };
  // A failed write must be reported as 0, and what was stored up to then must still read back.
  failEachWriteInTurn(prepare, import, [](const std::filesystem::path&, int result) {
    EXPECT_EQ(result, 0);
    expectEveryEntryReads(kDict);
  });
}

}  // namespace
}  // namespace lexcore::testing
