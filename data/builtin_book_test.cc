// The built-in book and dictionaries as the build leaves them in the program
// folder's "011300d2", read through BookCore (which answers through LexCore):
// the catalogue, the headword counts, and readable spot checks of entries.
//
// The built folder is copied once into a temporary program folder, so the
// tests neither see nor touch user words made in the build folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BookCore.h"
#include "platform/test_folders.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEnglish = 0;
constexpr int kChinese = 1;

// Big5 bytes of the Chinese texts the checks look for.
constexpr char kShu[] = "\xAE\xD1";                                     // 書
constexpr char kYinHang[] = "\xBB\xC8\xA6\xE6";                         // 銀行
constexpr char kHao[] = "\xA6\x6E";                                     // 好
constexpr char kPingGuo[] = "\xC4\xAB\xAA\x47";                         // 蘋果
constexpr char kZhuyinShu[] = "\xA3\xA6\xA3\xB9";                       // ㄕㄨ
constexpr char kEnglishChinese[] = "\xAD\x5E\xBA\x7E\xA6\x72\xA8\xE5";  // 英漢字典
constexpr char kChineseEnglish[] = "\xBA\x7E\xAD\x5E\xA6\x72\xA8\xE5";  // 漢英字典
// Mark, Big5 label and colon are one string, so a hit on the label text elsewhere in an entry does
// not count.
constexpr char kSynonymLabel[] = "~*\xA6\x50\xB8\x71:";                 // ~*同義:
constexpr char kAntonymLabel[] = "~*\xA4\xCF\xB8\x71:";                 // ~*反義:
constexpr char kPluralLabel[] = "~O\xA6\x57\xBD\xC6:";                  // ~O名複:
constexpr char kVerbFormsLabel[] = "~O\xB0\xCA\xC5\xDC:";               // ~O動變:

// The copied folder is shared by the whole suite, while the book and the settings live for one
// test. The order matters: settings first, then the book, and on the way back the book is closed
// before the settings go.
class BuiltinBookTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test programs that run side by side out of each other's folder; a
    // leftover under the same name is removed next.
    folder_ = new fs::path(platform::testing::testTempRoot() / ("builtin-book-" + std::to_string(::getpid())));
    fs::remove_all(*folder_);
    fs::create_directories(*folder_);
    fs::copy(WORDSEEK_DICT_DIR, *folder_ / "011300d2", fs::copy_options::recursive);
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    // With an error code the call does not throw, so a folder that cannot be removed does not fail
    // the suite.
    fs::remove_all(*folder_, ignored);
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override {
    programSetting_.emplace("WORDSEEK_PROGRAM_DIR", folder_->string());
    configSetting_.emplace("WORDSEEK_CONFIG_DIR", (*folder_ / "config").string());
    std::string path = (*folder_ / "011300d2" / "Kelo.ebd").string();
    // EBDOpenBook takes a zero-terminated string of EBDWChar. Each byte becomes one unit, which
    // suits a path in ASCII.
    std::vector<EBDWChar> wide(path.begin(), path.end());
    wide.push_back(0);
    ASSERT_EQ(EBDOpenBook(wide.data(), &book_), EBD_OK);
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, when book_ may still be null.
    if (book_ != nullptr) EBDCloseBook(book_);
    configSetting_.reset();
    programSetting_.reset();
  }

  std::optional<platform::testing::ScopedSetting> programSetting_;
  std::optional<platform::testing::ScopedSetting> configSetting_;

  // The keyword the search lands on; fails the test unless it is `word`.
  int find(int table, const std::string& word) {
    // Reading the keyword back proves the landing; the index alone would not tell a neighbour from
    // the word. EXPECT is used because ASSERT needs a function that returns void.
    int key = EBDSearchKeyWord(book_, table, word.c_str(), static_cast<int>(word.size()));
    char found[128] = {};
    EXPECT_EQ(EBDGetKeyWord(book_, table, key, found, sizeof found), 1);
    EXPECT_EQ(word, found);
    return key;
  }
  std::string page(int table, int number) {
    int size = EBDGetTablePageSize(book_, table, number);
    std::string text(static_cast<size_t>(size) + 1, '\0');
    EXPECT_EQ(EBDGetTablePage(book_, table, number, text.data(), size + 1), 1);
    // The buffer has one byte more than the page for the closing zero. Returning c_str() cuts the
    // string at that zero, which endsWith needs.
    return text.c_str();
  }
  // sub is the number from EBDGetSubName, such as 4 or 0x7F, not the index in the list of sub
  // pages.
  std::string subPage(int sub, int number) {
    int size = EBDGetSubPageSize(book_, kEnglish, sub, number);
    std::string text(static_cast<size_t>(size) + 1, '\0');
    EXPECT_EQ(EBDGetSubPage(book_, kEnglish, sub, number, text.data(), size + 1), 1);
    return text.c_str();
  }
  std::string tableName(int table, int language) {
    char name[64] = {};
    // The return value must be the language asked for, not just a sign of success.
    EXPECT_EQ(EBDGetTableName(book_, table, language, name, sizeof name), language);
    return name;
  }
  static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  static bool endsWith(const std::string& s, const std::string& tail) {
    // Checking the sizes first keeps the unsigned subtraction from wrapping round when s is
    // shorter than tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }

  // A pointer because the suite, not program start, creates the path; null outside the suite's
  // run.
  static fs::path* folder_;
  HEBDBOOK book_ = nullptr;
};

fs::path* BuiltinBookTest::folder_ = nullptr;

TEST_F(BuiltinBookTest, CatalogueNamesTwoTablesForTheLookupProgram) {
  ASSERT_EQ(EBDGetTableCount(book_), 2);
  EXPECT_EQ(EBDGetDictClass(book_, kEnglish), 0x00010301u);
  EXPECT_EQ(EBDGetDictClass(book_, kChinese), 0x00010103u);
  EXPECT_EQ(EBDGetTableLocal(book_, kEnglish), 1);
  EXPECT_EQ(EBDGetTableLocal(book_, kChinese), 3);
  EXPECT_EQ(EBDIsAddInApp(book_, kEnglish, EBD_APP_FLAG_WORDSEEK), 1);
  EXPECT_EQ(EBDIsAddInApp(book_, kChinese, EBD_APP_FLAG_WORDSEEK), 1);
  EXPECT_EQ(tableName(kEnglish, 3), kEnglishChinese);
  EXPECT_EQ(tableName(kChinese, 3), kChineseEnglish);
  EXPECT_EQ(tableName(kEnglish, 2), "\xD3\xA2\xBA\xBA\xD7\xD6\xB5\xE4");  // 英汉字典 in GB2312
  EXPECT_EQ(tableName(kEnglish, 1), "English-Chinese");
  EXPECT_EQ(tableName(kChinese, 1), "Chinese-English");

  // Item 0 stands for the entry itself (the lookup program's main page).
  EXPECT_EQ(EBDGetSubCount(book_, kEnglish), 5);
  // Index and number part from the fourth item on: index 3 is number 4 and index 4 is number 0x7F.
  const uint32_t expected[] = {0, 1, 2, 4, 0x7F};
  for (int i = 0; i < 5; ++i) {
    uint32_t number = 0;
    char name[64] = {};
    EXPECT_EQ(EBDGetSubName(book_, kEnglish, i, &number, 1, name, sizeof name), 1);
    EXPECT_EQ(number, expected[i]);
    EXPECT_GT(std::strlen(name), 0u);
    EXPECT_EQ(EBDGetSubName(book_, kEnglish, i, &number, 3, name, sizeof name), 3);
    EXPECT_EQ(EBDGetSubName(book_, kEnglish, i, &number, 2, name, sizeof name), 2);
  }
  EXPECT_EQ(EBDGetSubCount(book_, kChinese), 2);
  // Starts at 99 so that the 0 checked below must have been written by the call.
  uint32_t first = 99;
  char name[64] = {};
  EXPECT_EQ(EBDGetSubName(book_, kChinese, 0, &first, 3, name, sizeof name), 3);
  EXPECT_EQ(first, 0u);
}

TEST_F(BuiltinBookTest, HeadwordCounts) {
  // Exact figures: data that gains or loses a single headword has to bring new ones here.
  EXPECT_EQ(EBDGetKeyCount(book_, kEnglish), 68118);
  EXPECT_EQ(EBDGetKeyCount(book_, kChinese), 118895);
}

TEST_F(BuiltinBookTest, EnglishEntriesHavePronunciationsAndSenses) {
  for (const char* word : {"apple", "lead", "record", "present", "bank", "good", "run"}) {
    SCOPED_TRACE(word);
    // The keyword index serves directly as page number, which fits these words only while the two
    // agree; EverydayWordsLandOnTheirEntries asks EBDGetKeyPageNo instead.
    std::string text = page(kEnglish, find(kEnglish, word));
    // The line end is part of the match, so the headword has to fill the line after its mark: for
    // run, a line ~-runner does not count.
    EXPECT_TRUE(has(text, std::string("~-") + word + "\r\n"));
    EXPECT_TRUE(has(text, "~M[\xFA")) << "KK";
    EXPECT_TRUE(has(text, "~N[\xFA")) << "DJ";
    EXPECT_TRUE(has(text, "~#n. ") || has(text, "~#adj. ")) << "a part-of-speech label";
    EXPECT_TRUE(endsWith(text, "\r\n~!"));
    EXPECT_FALSE(has(text, "~O")) << "word forms belong to their sub page";
  }
  EXPECT_TRUE(has(page(kEnglish, find(kEnglish, "apple")), kPingGuo));
}

TEST_F(BuiltinBookTest, WordFormsAndSynonymsAreSubPages) {
  int run = find(kEnglish, "run");
  // Asserted first, since subPage makes sense only for a page that exists.
  ASSERT_EQ(EBDIsExistSubPage(book_, kEnglish, 1, run), 1);
  std::string forms = subPage(1, run);
  EXPECT_TRUE(has(forms, kPluralLabel)) << forms;
  EXPECT_TRUE(has(forms, kVerbFormsLabel)) << forms;
  EXPECT_TRUE(has(forms, "ran")) << forms;
  EXPECT_TRUE(has(forms, "running")) << forms;

  int good = find(kEnglish, "good");
  ASSERT_EQ(EBDIsExistSubPage(book_, kEnglish, 4, good), 1);
  std::string related = subPage(4, good);
  EXPECT_TRUE(has(related, kSynonymLabel)) << related;
  EXPECT_TRUE(has(related, std::string(kAntonymLabel) + " bad, evil")) << related;
  // 0x7F is in the catalogue for the whole table, yet this entry has no such page.
  EXPECT_EQ(EBDIsExistSubPage(book_, kEnglish, 0x7F, good), 0);  // no memo yet
}

TEST_F(BuiltinBookTest, ChineseEntriesHavePinyinZhuyinAndGlosses) {
  std::string shu = page(kChinese, find(kChinese, kShu));
  // Pinyin and zhuyin must follow each other in this order, with just one space and the mark ~F
  // between them.
  EXPECT_TRUE(has(shu, "~G[shu1] ~F" + std::string(kZhuyinShu))) << shu;
  EXPECT_TRUE(has(shu, "book"));
  EXPECT_TRUE(endsWith(shu, "\r\n~!"));
  EXPECT_TRUE(has(page(kChinese, find(kChinese, kYinHang)), "~Cbank"));
  std::string hao = page(kChinese, find(kChinese, kHao));
  EXPECT_TRUE(has(hao, "[hao3]") && has(hao, "[hao4]")) << "both readings in one entry";
  EXPECT_TRUE(has(hao, "good"));
}

TEST_F(BuiltinBookTest, UpdateSetsAreInstalled) {
  // The file names put a two-digit prefix before the hex digits of the class, so 0x00010301 gives
  // 02010301.dec and FF010301.idx. Only the .dec file has its size checked.
  for (const char* number : {"010301", "010103"}) {
    SCOPED_TRACE(number);
    fs::path dir = *folder_ / "011300d2";
    EXPECT_EQ(fs::file_size(dir / (std::string("02") + number + ".dec")), 3072u);
    EXPECT_TRUE(fs::exists(dir / (std::string("02") + number + ".dat")));
    EXPECT_TRUE(fs::exists(dir / (std::string("7F") + number + ".idx")));
    EXPECT_TRUE(fs::exists(dir / (std::string("FF") + number + ".idx")));
  }
}

}  // namespace

namespace {

// Everyday words a learner types and what each must land on: the word
// itself, or for a form the entry that names its base word, in the entry
// text (Big5 where Chinese).
struct EverydayWord {
  const char* key;
  const char* lands_on;
  const char* entry_holds;
};

// A form lands on its own entry and not on its base word: went stays went, and its page holds go
// with the Big5 text after it.
constexpr EverydayWord kEverydayWords[] = {
    {"went", "went", "go \xAA\xBA\xB9\x4C\xA5\x68\xA6\xA1"},  // go 的過去式
    {"took", "took", "take \xAA\xBA"},                        // take 的
    {"mice", "mice", "mouse \xAA\xBA\xBD\xC6\xBC\xC6"},       // mouse 的複數
    {"goes", "goes", "go \xAA\xBA"},
    {"tries", "tries", "try \xAA\xBA"},
    {"watched", "watched", "watch \xAA\xBA"},
    {"bigger", "bigger", "big \xAA\xBA"},
    {"children", "children", ""},
    {"feet", "feet", ""},
    {"apple", "apple", ""},
    {"put on", "put on", ""},
    {"give up", "give up", ""},
    {"Taiwan", "Taiwan", "\xBB\x4F\xC6\x57"},      // 臺灣
    {"computer", "computer", "\xB9\x71\xB8\xA3"},  // 電腦
    {"enzyme", "enzyme", "\xBB\xC3\xAF\xC0"},      // 酵素
    {"Sydney", "Sydney", "\xB3\xB7\xB1\xF9"},      // 雪梨
};

}  // namespace

TEST_F(BuiltinBookTest, EverydayWordsLandOnTheirEntries) {
  for (const EverydayWord& word : kEverydayWords) {
    SCOPED_TRACE(word.key);
    const std::string key = word.key;
    int found = EBDSearchKeyWord(book_, kEnglish, key.c_str(), static_cast<int>(key.size()));
    char headword[128] = {};
    ASSERT_EQ(EBDGetKeyWord(book_, kEnglish, found, headword, sizeof headword), 1);
    EXPECT_STREQ(headword, word.lands_on);
    // The page number is asked for here, not taken to equal the keyword's index.
    const int number = EBDGetKeyPageNo(book_, kEnglish, found);
    EXPECT_TRUE(has(page(kEnglish, number), word.entry_holds));
  }
}

TEST_F(BuiltinBookTest, AFormsBaseFormPageNamesItsBaseWord) {
  // Sub page 2 names the base word of a form, sub page 1 lists the forms of a base word; went has
  // the first and not the second.
  const int went = find(kEnglish, "went");
  EXPECT_TRUE(has(subPage(2, went), "\xAD\xEC\xA7\xCE go"));  // 原形 go
  EXPECT_EQ(EBDIsExistSubPage(book_, kEnglish, 1, went), 0);  // a form lists no forms
}
