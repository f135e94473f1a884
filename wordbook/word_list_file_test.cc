/*
 * Checks word lists in three stages: parsing raw bytes, writing and reading real files in a folder
 * that IsolatedFolders supplies, and adding lines to an in-memory notebook. The parsing cases are
 * tables run through parsed(), or through parseWordList itself where a refusal is expected and its
 * fault is compared. Non-ASCII text is written as byte escapes, so each case fixes the exact bytes
 * whatever the encoding of the source.
 */
#include "word_list_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "memory_notebook.h"
#include "platform/file_fault_injection.h"
#include "test_env.h"
#include "word_list_import.h"

namespace wordbook {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// EXPECT_TRUE records a failure but does not stop the test, so a refused text gives an empty list
// here instead of reading a value that is not there.
Words parsed(std::string_view bytes, uint32_t codePage) {
  auto words = parseWordList(bytes, codePage);
  EXPECT_TRUE(words.ok()) << words.status().message();
  return words.ok() ? *words : Words{};
}

// Words are compared byte for byte: "Apple" and "apple" both stay, spaces around a word are kept,
// and so is an "@2" suffix.
TEST(WordListParseTest, LineEndsEmptyLinesAndDuplicates) {
  struct Case {
    std::string bytes;
    Words expected;
  } cases[] = {
      {"apple\r\npear\r\n", {"apple", "pear"}},
      {"apple\npear", {"apple", "pear"}},
      {"apple\rpear\r", {"apple", "pear"}},
      {"apple\r\n\r\n\n\rpear\n\n", {"apple", "pear"}},
      {"apple\r\npear\r\napple\r\n", {"apple", "pear"}},
      {"Apple\r\napple\r\n", {"Apple", "apple"}},
      {" apple \r\n", {" apple "}},
      {"", {}},
      {"\r\n", {}},
      {"bank@2\r\n", {"bank@2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(parsed(c.bytes, 1252), c.expected) << c.bytes;
}

// The bytes C3 A9 are valid both as 1252 and as UTF-8; the expected E9 shows that UTF-8 is
// preferred. In the 932 case A2 is a character by itself and 83 41 is a pair, so the three bytes
// come back unchanged.
TEST(WordListParseTest, CodePagesAndUtf8) {
  struct Case {
    uint32_t codePage;
    std::string bytes;
    Words expected;
  } cases[] = {
      {950, "\xC4\xAB\xAA\x47\r\n\xA4\x40\r\n", {"\xC4\xAB\xAA\x47", "\xA4\x40"}},
      // UTF-8 with and without a byte-order mark is converted to the code page.
      {950, "\xEF\xBB\xBF\xE8\x98\x8B\xE6\x9E\x9C\r\n", {"\xC4\xAB\xAA\x47"}},
      {1252,
       "\xEF\xBB\xBF"
       "caf\xC3\xA9\r\n",
       {"caf\xE9"}},
      {1252, "caf\xC3\xA9\r\n", {"caf\xE9"}},
      {1252, "caf\xE9\r\n", {"caf\xE9"}},
      // A UTF-8 line with a character the code page lacks is skipped, not stored as '?'.
      {1252, "\xEF\xBB\xBF\xE4\xB8\xAD\r\napple\r\n", {"apple"}},
      {932, "\xA2\x83\x41", {"\xA2\x83\x41"}},
  };
  for (const Case& c : cases) EXPECT_EQ(parsed(c.bytes, c.codePage), c.expected) << c.codePage << " " << c.bytes;
}

TEST(WordListParseTest, LongLinesAreCutOnACharacterBoundary) {
  const std::string longEnglish(500, 'a');
  EXPECT_EQ(parsed(longEnglish + "\r\n", 1252), Words{std::string(kMaxStoredWordBytes, 'a')});
  std::string longChinese = "a";
  // The single "a" in front puts every two-byte character at an odd offset, so a plain cut at the
  // byte limit would split one.
  for (int i = 0; i < 100; ++i) longChinese += "\xA4\x40";
  Words cut = parsed(longChinese, 950);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].size(), 79u);  // "a" and 39 characters; the 40th would need byte 80
  EXPECT_EQ(cut[0].back(), '\x40');
}

// The strings with NUL bytes are built with an explicit length; converted from a plain literal
// they would end at the first NUL and the case would test ordinary text.
TEST(WordListParseTest, BinaryWrongAndHugeFilesAreRefused) {
  struct Case {
    uint32_t codePage;
    std::string bytes;
    WordListFault fault;
  } cases[] = {
      {1252, std::string("apple\0pear", 10), WordListFault::kNotText},
      {950, "\xFF\xFE" + std::string("a\0p\0", 4), WordListFault::kNotText},
      // Neither Big5 nor UTF-8: a lead byte before a line end, a stray trail.
      {950, "\xA4\r\n", WordListFault::kWrongCodePage},
      {950, "\xA2\xE8\xFF", WordListFault::kWrongCodePage},
      {950, "\xEF\xBB\xBF\xFF\r\n", WordListFault::kWrongCodePage},
      // Shift-JIS: a half-width katakana, then a lead byte with nothing after it.
      {932, "\xA2\xE8", WordListFault::kWrongCodePage},
      {932, "ab\r\n\xE8", WordListFault::kWrongCodePage},
      {1252, std::string(kMaxWordListFileBytes + 1, 'a'), WordListFault::kTooLarge},
  };
  for (const Case& c : cases) {
    auto words = parseWordList(c.bytes, c.codePage);
    // Must be an ASSERT: fault() on the next line has a meaning only for a refused text. The
    // message takes 20 bytes, since one case is over a megabyte long.
    ASSERT_FALSE(words.ok()) << c.bytes.substr(0, 20);
    EXPECT_EQ(words.fault(), c.fault) << c.bytes.substr(0, 20);
  }
}

class WordListFileTest : public ::testing::Test {
 protected:
  fs::path at(const char* name) { return folders_.device() / name; }
  // Opened in binary mode so that the comparison sees the CR LF pairs as they are on disk.
  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  platform::testing::IsolatedFolders folders_;
};

TEST_F(WordListFileTest, ExportReplacesALongerFileAndReadsBack) {
  // 1000 bytes are far more than the 21 the export writes, so any remainder of the old file would
  // show. The unnamed stream closes at the end of the statement, before the export starts.
  std::ofstream(at("list.txt")) << std::string(1000, 'x');
  ASSERT_TRUE(writeWordListFile(at("list.txt"), {"apple", "bank@2", "pear"}).ok());
  EXPECT_EQ(contents(at("list.txt")), "apple\r\nbank@2\r\npear\r\n");
  auto back = readWordListFile(at("list.txt"), 1252);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(*back, (Words{"apple", "bank@2", "pear"}));
  // Exactly one entry in the folder means that the temporary file is gone as well.
  EXPECT_EQ(std::distance(fs::directory_iterator(folders_.device()), fs::directory_iterator()), 1);
}

TEST_F(WordListFileTest, AFailedExportKeepsTheFileThatWasThere) {
  platform::testing::ScopedWriteFaults faults;
  std::ofstream(at("list.txt")) << "old\r\n";
  // Armed only after the old file is written, so that the fault is left for the export.
  platform::testing::failNthWrite(1);
  auto written = writeWordListFile(at("list.txt"), {"apple"});
  EXPECT_EQ(written.fault(), WordListFault::kIo);
  EXPECT_EQ(contents(at("list.txt")), "old\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folders_.device()), fs::directory_iterator()), 1);
  // Here the folder itself does not exist, so there is nowhere to create the temporary file.
  EXPECT_EQ(writeWordListFile(folders_.device() / "missing" / "list.txt", {"apple"}).fault(), WordListFault::kIo);
}

TEST_F(WordListFileTest, AHugeFileIsRefusedAndAMissingOneReported) {
  {
    // The inner block closes the stream, which puts all the bytes on disk before the file is read.
    std::ofstream huge(at("huge.txt"), std::ios::binary);
    huge << std::string(kMaxWordListFileBytes + 10, 'a');
  }
  EXPECT_EQ(readWordListFile(at("huge.txt"), 1252).fault(), WordListFault::kTooLarge);
  EXPECT_EQ(readWordListFile(at("none.txt"), 1252).fault(), WordListFault::kIo);
}

TEST(WordListImportTest, OnlyDictionaryWordsAreAddedInTheDictionarysSpellingAndTheNewestKept) {
  testing::MemoryNotebook notebook;
  notebook.addWord("kiwi");
  notebook.changeProgress("kiwi", [](WordProgress& p) {
    p.correctCount = 3;
    return ProgressChange::kWrite;
  });
  // Stands in for a dictionary: it refuses "zzz", respells "APPLE" and accepts any other line as
  // it is. The return type is spelled out because the returns differ in type.
  HeadwordLookup lookup = [](std::string_view line) -> std::optional<std::string> {
    if (line == "zzz") return std::nullopt;
    std::string word(line);
    if (word == "APPLE") word = "apple";
    return word;
  };
  // Two of three: "zzz" is refused, while "kiwi" counts although the notebook already holds it.
  EXPECT_EQ(importWords({"APPLE", "zzz", "kiwi"}, lookup, notebook), 2u);
  ASSERT_NE(notebook.get("apple"), nullptr);
  EXPECT_EQ(notebook.get("kiwi")->progress.correctCount, 0);  // imported again: progress starts over
  EXPECT_EQ(notebook.get("zzz"), nullptr);

  Words many;
  for (int i = 0; i < 600; ++i) many.push_back("w" + std::to_string(i));
  // The import stops after w0 to w499, so w500 is never offered. The notebook then keeps only the
  // newest of those, which is why w499 is present and w399 has been pushed out.
  EXPECT_EQ(importWords(many, lookup, notebook), kMaxImportedWords);
  EXPECT_EQ(notebook.listWords().size(), testing::MemoryNotebook::kCapacity);
  EXPECT_NE(notebook.get("w499"), nullptr);
  EXPECT_EQ(notebook.get("w500"), nullptr);
  EXPECT_EQ(notebook.get("w399"), nullptr);
}

}  // namespace
}  // namespace wordbook
