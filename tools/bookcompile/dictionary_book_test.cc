// End to end: a dictionary compiled by lexcompile, a kind-1 book compiled by
// bookcompile, both read back through BookCore, which answers through
// LexCore loaded by name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "BookCore.h"
#include "LexCore.h"
#include "platform/test_folders.h"

namespace {

// Must equal the class in the dictionary source's first line and in the book's first table, since
// that number ties the two together.
constexpr uint32_t kClass = 0x00010301;

// The tests rely on the order of the entries: apple is word 0, bank@1 is 1, bank@2 is 2 and cat is
// 3. Only apple has ~OA and ~* lines, so the other words serve for the cases where a part is
// absent.
const char kDictionarySource[] = R"(!dictionary 0x00010301

apple
~Mapl
~C蘋果
~OAapples
~*Cpome

bank@1
~C銀行

bank@2
~C河岸

cat
~C貓
)";

// The second table names a class for which no dictionary is compiled, to show how a table without
// its dictionary answers.
const char kBookDescription[] = R"([book]
kind = 1
view-type = 1
name zht = 測試字典
name en = Test Dictionary

[table]
locale = 1
class = 0x00010301
flags = 4
name en = English-Chinese
short-name en = E-C

[sub-page]
number = 1
name en = Word forms

[sub-page]
number = 4
name en = Synonyms

[sub-page]
number = 0x7F
name en = Memo

[table]
locale = 1
class = 0x00010501
flags = 4
name en = Missing dictionary
)";

// Builds the dictionary and the book afresh in a scratch folder for each test and opens the book,
// so a memo added by one test is not seen by another.
class DictionaryBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch_.path();
    std::filesystem::create_directories(folder_ / "011300d2");
    programSetting_.emplace("WORDSEEK_PROGRAM_DIR", folder_.string());
    configSetting_.emplace("WORDSEEK_CONFIG_DIR", (folder_ / "config").string());  // no "DefaultLocale"
    write(folder_ / "dictionary.txt", kDictionarySource);
    write(folder_ / "book.txt", kBookDescription);
    // The dictionary goes into the same folder as the book. ASSERT ends the setup here if the
    // compiler fails, before anything tries to open its output.
    ASSERT_EQ(run(LEXCOMPILE_PROGRAM, folder_ / "dictionary.txt", folder_ / "011300d2"), 0);
    ASSERT_EQ(run(BOOKCOMPILE_PROGRAM, folder_ / "book.txt", folder_ / "011300d2" / "Kelo.ebd"), 0);
    std::string path = (folder_ / "011300d2" / "Kelo.ebd").string();
    // Widens the path byte by byte, which is right only for ASCII paths; the zero pushed
    // afterwards ends the string.
    std::vector<EBDWChar> wide(path.begin(), path.end());
    wide.push_back(0);
    ASSERT_EQ(EBDOpenBook(wide.data(), &book_), EBD_OK);
  }
  // gtest runs this even when an ASSERT in SetUp failed, so book_ may still be null. The book is
  // closed while both settings are in force, and they are then undone in reverse order.
  void TearDown() override {
    if (book_ != nullptr) EBDCloseBook(book_);
    configSetting_.reset();
    programSetting_.reset();
  }
  static void write(const std::filesystem::path& path, const char* text) {
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // compiler reads it.
    std::ofstream(path, std::ios::binary) << text;
  }
  static int run(const char* program, const std::filesystem::path& in, const std::filesystem::path& out) {
    // The quotes keep a path with blanks in one argument.
    std::string command = std::string("'") + program + "' '" + in.string() + "' '" + out.string() + "'";
    return std::system(command.c_str());
  }
  std::string page(int table, int number) {
    int size = EBDGetTablePageSize(book_, table, number);
    // One byte more than the page, for the terminating zero. Returning c_str() then copies only up
    // to that zero, so the spare byte is not part of the result.
    std::string text(static_cast<size_t>(size) + 1, '\0');
    EXPECT_EQ(EBDGetTablePage(book_, table, number, text.data(), size + 1), 1);
    return text.c_str();
  }
  // sub is the number given in the description, such as 4 or 0x7F, and not the position of the sub
  // page in the table.
  std::string subPage(int sub, int number) {
    int size = EBDGetSubPageSize(book_, 0, sub, number);
    std::string text(static_cast<size_t>(size) + 1, '\0');
    EXPECT_EQ(EBDGetSubPage(book_, 0, sub, number, text.data(), size + 1), 1);
    return text.c_str();
  }
  static bool endsWith(const std::string& s, const std::string& tail) {
    // The size is compared first because the subtraction would wrap round for a string shorter
    // than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }

  // Declared first and so destroyed last, after the members that were set up from its path.
  platform::testing::TestFolder scratch_{"bookcompile"};
  std::filesystem::path folder_;
  std::optional<platform::testing::ScopedSetting> programSetting_;
  std::optional<platform::testing::ScopedSetting> configSetting_;
  HEBDBOOK book_ = nullptr;
};

TEST_F(DictionaryBookTest, KeywordsAreTheDictionaryHeadwords) {
  EXPECT_EQ(EBDGetTableCount(book_), 2);
  EXPECT_EQ(EBDGetDictClass(book_, 0), kClass);
  // The two bank entries count separately, which makes four keywords and four pages.
  EXPECT_EQ(EBDGetKeyCount(book_, 0), 4);
  EXPECT_EQ(EBDGetTablePageCount(book_, 0), 4);
  const char* expected[] = {"apple", "bank@1", "bank@2", "cat"};
  char buffer[32];
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(EBDGetKeyWordLength(book_, 0, k), static_cast<int>(std::strlen(expected[k])));
    EXPECT_EQ(EBDGetKeyWord(book_, 0, k, buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, expected[k]);
    EXPECT_EQ(EBDGetKeyPageNo(book_, 0, k), k);
    EXPECT_EQ(EBDPageToKey(book_, 0, k), k);
  }
  EXPECT_EQ(EBDGetKeyWord(book_, 0, 4, buffer, sizeof buffer), 0);
  // 0 is also the page of the first keyword, so this result alone does not tell a bad index from
  // apple; EBDPageToKey gives -1 instead.
  EXPECT_EQ(EBDGetKeyPageNo(book_, 0, 4), 0);
  EXPECT_EQ(EBDPageToKey(book_, 0, 4), -1);
  EXPECT_EQ(EBDSearchKeyWord(book_, 0, "cat", 3), 3);
  EXPECT_EQ(EBDSearchKeyWord(book_, 0, "bank@2", 6), 2);
  EXPECT_EQ(EBDSearchKeyWord(book_, 0, "catalogue", 3), 3);  // only the first three bytes count
  EXPECT_EQ(EBDIsExistWord(book_, 0, "cat"), 1);
  EXPECT_EQ(EBDIsExistWord(book_, 0, "bank"), 1);  // the first homograph
  EXPECT_EQ(EBDIsExistWord(book_, 0, "dog"), 0);
  char name[32];
  EXPECT_EQ(EBDGetTableSimpleName(book_, 0, 1, name, sizeof name), 1);
  EXPECT_STREQ(name, "E-C");
  EXPECT_EQ(EBDGetTableName(book_, 0, 1, name, sizeof name), 1);
  EXPECT_STREQ(name, "English-Chinese");
}

TEST_F(DictionaryBookTest, PagesAreMainPartsEndingWithTheEndMark) {
  for (int p = 0; p < 4; ++p) EXPECT_TRUE(endsWith(page(0, p), "\r\n~!")) << p;
  std::string apple = page(0, 0);
  EXPECT_NE(apple.find("apple"), std::string::npos);
  EXPECT_EQ(apple.find("~OA"), std::string::npos);  // word forms are a sub page of their own
  // The last page is 3, so 4 is the first number out of range: its size is 0 and reading it fails.
  EXPECT_EQ(EBDGetTablePageSize(book_, 0, 4), 0);
  char small[4];
  EXPECT_EQ(EBDGetTablePage(book_, 0, 4, small, sizeof small), 0);
}

TEST_F(DictionaryBookTest, SubPagesAreTheEntryParts) {
  EXPECT_EQ(EBDGetSubCount(book_, 0), 3);
  uint32_t number = 0;
  char name[32];
  // Here 1 is a position: the second sub page, whose number is 4. The calls below take the number
  // itself, so their 1 means Word forms.
  EXPECT_EQ(EBDGetSubName(book_, 0, 1, &number, 0, name, sizeof name), 1);
  EXPECT_EQ(number, 4u);
  EXPECT_STREQ(name, "Synonyms");

  EXPECT_EQ(EBDIsExistSubPage(book_, 0, 1, 0), 1);
  std::string forms = subPage(1, 0);
  EXPECT_NE(forms.find("apples"), std::string::npos);
  EXPECT_TRUE(endsWith(forms, "\r\n~!")) << forms;
  EXPECT_EQ(EBDIsExistSubPage(book_, 0, 4, 0), 1);
  // The word comes from apple's ~*C line, which appears under sub page 4.
  EXPECT_NE(subPage(4, 0).find("pome"), std::string::npos);
  EXPECT_EQ(EBDIsExistSubPage(book_, 0, 4, 3), 0);  // cat has no "~*" line
  EXPECT_EQ(EBDIsExistSubPage(book_, 0, 1, 4), 0);  // beyond the word count
}

TEST_F(DictionaryBookTest, MemoSubPageFollowsTheUsersMemo) {
  EXPECT_EQ(EBDIsExistSubPage(book_, 0, 0x7F, 3), 0);
  HDICT dict = dicCreateHDICT(kClass);
  ASSERT_NE(dict, nullptr);
  // Record 3 is cat, the same index as its keyword and page in the book.
  HWORD word = dicSearchRecord(dict, 3);
  ASSERT_NE(word, nullptr);
  ASSERT_EQ(dicAddMem(word, "feed the cat", 0), 1);
  dicFreeHWORD(word);
  dicFreeHDICT(dict);
  // The book has been open since before the memo was added, so the answer must come from the
  // current memo and not from what was there at opening.
  EXPECT_EQ(EBDIsExistSubPage(book_, 0, 0x7F, 3), 1);
  EXPECT_EQ(EBDIsExistSubPage(book_, 0, 0x7F, 2), 0);
  EXPECT_NE(subPage(0x7F, 3).find("feed the cat"), std::string::npos);
}

TEST_F(DictionaryBookTest, TableFlagsAndMissingDictionaries) {
  // The table's flags value is 4, so asking for 4 succeeds and asking for 1 does not.
  EXPECT_EQ(EBDIsAddInApp(book_, 0, 4), 1);
  EXPECT_EQ(EBDIsAddInApp(book_, 0, 1), 0);
  // The table is still counted among the book's two, but without its dictionary it has no pages.
  EXPECT_EQ(EBDGetTablePageCount(book_, 1), 0);
  // 0 is also what a match on the first keyword would give, so a caller needs the page or key
  // count to tell them apart.
  EXPECT_EQ(EBDSearchKeyWord(book_, 1, "cat", 3), 0);
  char buffer[8];
  EXPECT_EQ(EBDGetKeyWord(book_, 1, 0, buffer, sizeof buffer), 0);
  EXPECT_EQ(EBDSCVerify(book_, 0, 0, 0), 0);  // no speller in this system
}

}  // namespace
