// Keywords, table pages, the contents tree and the memo sub page of page
// books, through the exported functions.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "book_layout.h"
#include "book_session.h"
#include "book_test_support.h"

namespace bookcore {
namespace {

using testing::OpenedBook;
using testing::TempFolder;

// Four pages; keywords given out of order so the writer must sort them.
BookSpec fruitBook(uint32_t kind = 2) {
  BookSpec spec;
  spec.kind = kind;
  spec.name = {{1, "Fruit"}};
  spec.pages = {{"~Bapple\r\n~!", {7}}, {"bank one", {}}, {"bank two", {8, 9}}, {"a cat", {}}};
  TableSpec table;
  table.locale = 1;
  table.name = {{1, "Words"}};
  table.pages = {0, 1, 2, 3};
  table.keywords = {{"cat", 3, 2, 0}, {"bank@2", 2, 0, 5}, {"apple", 0, 1, 3}, {"bank@1", 1, 0, 0}};
  table.subPages = {{0x7F, {{1, "Memo"}, {3, "\xb3\xc6\xa7\xd1"}}}};
  spec.tables = {table};
  return spec;
}

class PageBookTest : public ::testing::Test {
 protected:
  std::filesystem::path write(const BookSpec& spec, const char* name = "fruit.ebd") {
    auto path = folder_.path() / name;
    written_ = testing::mustWrite(spec);
    testing::writeFile(path, written_.bytes);
    return path;
  }
  TempFolder folder_;
  WrittenBook written_;
};

TEST_F(PageBookTest, SearchFollowsTheKeywordOrderAndTheFirstHomographRule) {
  OpenedBook book(write(fruitBook()));
  ASSERT_EQ(book.result(), EBD_OK);
  struct Case {
    const char* key;
    int expected;
  } cases[] = {
      {"apple", 0}, {"bank", 1}, {"Bank", 1},  {"bank@2", 2}, {"bat", 3},
      {"zebra", 3}, {"a", 0},    {"  cat", 3}, {"CAT", 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EBDSearchKeyWord(book.get(), 0, c.key, int(std::strlen(c.key))), c.expected) << c.key;
  EXPECT_EQ(EBDSearchKeyWord(book.get(), 0, "apple", 0), 0);
  EXPECT_EQ(EBDSearchKeyWord(book.get(), 0, "cat", 2), 3);  // "ca": inserted before cat
  EXPECT_EQ(EBDSearchKeyWord(book.get(), 1, "cat", 3), 0);

  EXPECT_EQ(EBDIsExistWord(book.get(), 0, "bank"), 1);
  EXPECT_EQ(EBDIsExistWord(book.get(), 0, "BANK@2"), 1);
  EXPECT_EQ(EBDIsExistWord(book.get(), 0, "bat"), 0);
  EXPECT_EQ(EBDIsExistWord(book.get(), 0, ""), 0);
}

TEST_F(PageBookTest, KeywordsAndTheirPages) {
  OpenedBook book(write(fruitBook()));
  EXPECT_EQ(EBDGetKeyCount(book.get(), 0), 4);
  char buffer[16];
  EXPECT_EQ(EBDGetKeyWord(book.get(), 0, 2, buffer, sizeof buffer), 5);  // the type byte
  EXPECT_EQ(std::string(buffer), "bank@2");
  EXPECT_EQ(EBDGetKeyWordLength(book.get(), 0, 2), 6);
  EXPECT_EQ(EBDGetKeyWord(book.get(), 0, 2, buffer, 5), 5);
  EXPECT_EQ(std::string(buffer), "bank");
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(EBDGetKeyWord(book.get(), 0, 1, buffer, 1), 0);  // type 0, only the NUL
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[1], 'x');
  EXPECT_EQ(EBDGetKeyWord(book.get(), 0, 4, buffer, sizeof buffer), 0);
  EXPECT_EQ(EBDGetKeyPageNo(book.get(), 0, 3), 3);
  EXPECT_EQ(EBDGetKeyPageOffset(book.get(), 0, 3), 2);
  EXPECT_EQ(EBDGetKeyPageOffset(book.get(), 0, 0), 1);
  EXPECT_EQ(EBDPageToKey(book.get(), 0, 2), 2);
  EXPECT_EQ(EBDPageToKey(book.get(), 0, 0), 0);
  EXPECT_EQ(EBDPageToKey(book.get(), 0, 4), -1);  // page number equal to the page count
}

TEST_F(PageBookTest, LengthsAtTheirBoundariesRoundTrip) {
  for (size_t length : {size_t(1), size_t(255), size_t(256), size_t(65535)}) {
    BookSpec spec = fruitBook();
    std::string keyword(length, 'k');
    spec.tables[0].keywords = {{keyword, 0, 0, 0}};
    spec.name = {{1, std::string(std::min<size_t>(length, 255), 'n')}};
    OpenedBook book(write(spec));
    ASSERT_EQ(book.result(), EBD_OK);
    EXPECT_EQ(EBDGetKeyWordLength(book.get(), 0, 0), static_cast<int>(length));
    std::string text(length + 1, 'x');
    EXPECT_EQ(EBDGetKeyWord(book.get(), 0, 0, text.data(), static_cast<int>(text.size())), 0);
    EXPECT_EQ(text.c_str(), keyword);
    EXPECT_EQ(EBDSearchKeyWord(book.get(), 0, keyword.c_str(), static_cast<int>(length)), 0);
    EXPECT_EQ(EBDIsExistWord(book.get(), 0, keyword.c_str()), 1);
    std::string name(300, 'x');
    EXPECT_EQ(EBDGetBkName(book.get(), 1, name.data(), static_cast<int>(name.size())), 1);
    EXPECT_EQ(std::string(name.c_str()).size(), std::min<size_t>(length, 255));
  }
  BookSpec tooLong = fruitBook();
  tooLong.tables[0].keywords = {{std::string(65536, 'k'), 0, 0, 0}};
  EXPECT_FALSE(writeBook(tooLong).ok());
  tooLong = fruitBook();
  tooLong.name = {{1, std::string(256, 'n')}, {3, ""}};
  EXPECT_FALSE(writeBook(tooLong).ok());
}

TEST_F(PageBookTest, TablePagesComeFromTheirBookPages) {
  for (uint32_t kind : {2u, 4u}) {
    BookSpec spec = fruitBook(kind);
    spec.tables[0].pages = {3, 0};
    spec.tables[0].keywords = {{"cat", 0, 0, 0}};
    OpenedBook book(write(spec, kind == 2 ? "two.ebd" : "four.ebd"));
    ASSERT_EQ(book.result(), EBD_OK);
    EXPECT_EQ(EBDGetTablePageCount(book.get(), 0), 2);
    EXPECT_EQ(EBDGetTablePageSize(book.get(), 0, 0), 5);
    char buffer[32] = {};
    EXPECT_EQ(EBDGetTablePage(book.get(), 0, 0, buffer, sizeof buffer), 5);
    EXPECT_EQ(std::string(buffer), "a cat");
    EXPECT_EQ(EBDGetTablePage(book.get(), 0, 1, buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 3), "~Ba");
    EXPECT_EQ(EBDGetTablePageSize(book.get(), 0, 2), 0);
    EXPECT_EQ(EBDPageToKey(book.get(), 0, 1), -1);  // a page without keywords
    EXPECT_EQ(EBDGetKeyPageNo(book.get(), 0, 0), 3);
  }
}

TEST_F(PageBookTest, KindOneOnlyAnswersAreRefused) {
  OpenedBook book(write(fruitBook()));
  uint8_t block[256];
  EXPECT_EQ(EBDIsAddInApp(book.get(), 0, 0xFFFFFFFF), 0);
  EXPECT_EQ(EBDGetDictLevelInfo(book.get(), 0, 0, block), 0);
  EXPECT_EQ(EBDSCVerify(book.get(), 0, 0, 0), 0);
  EXPECT_EQ(EBDIsExistSubPage(book.get(), 0, 1, 0), 0);  // only the memo sub page exists
  EXPECT_EQ(EBDGetSubPageSize(book.get(), 0, 4, 0), 0);
}

// item 1 root -> 2 (hidden), 3, 4 -> 5; 6 at the root level.
BookSpec treeBook() {
  BookSpec spec = fruitBook();
  auto& tree = spec.tables[0].tree;
  tree = {
      {0, 0u, false, {{1, "Contents"}}}, {1, std::nullopt, true, {{1, "secret"}, {3, "\xa4\xa4"}}},
      {1, 4u, false, {{1, "Apples"}}},   {1, 1u, false, {{3, "\xa4\xa4"}}},
      {2, 1u, false, {{1, "Banks"}}},    {0, std::nullopt, false, {{1, "Index"}}},
  };
  return spec;
}

TEST_F(PageBookTest, TreeWalkPassesOverHiddenItems) {
  OpenedBook book(write(treeBook()));
  HEBDBOOK b = book.get();
  EXPECT_EQ(EBDVPGetCount(b, 0), 6);
  EXPECT_EQ(EBDVPGetRootItem(b, 0), 1);
  EXPECT_EQ(EBDVPItemHasChildren(b, 0, 1), 1);
  EXPECT_EQ(EBDVPItemHasChildren(b, 0, 3), 0);
  EXPECT_EQ(EBDVPGetChildItem(b, 0, 1), 3);  // first child 2 is hidden
  EXPECT_EQ(EBDVPGetNextSiblingItem(b, 0, 3), 4);
  EXPECT_EQ(EBDVPGetNextSiblingItem(b, 0, 4), 0);
  EXPECT_EQ(EBDVPGetNextSiblingItem(b, 0, 1), 6);
  EXPECT_EQ(EBDVPGetChildItem(b, 0, 4), 5);
  EXPECT_EQ(EBDVPGetChildItem(b, 0, 5), 0);
  EXPECT_EQ(EBDVPGetParentItem(b, 0, 1), 0);
  EXPECT_EQ(EBDVPGetParentItem(b, 0, 6), 0);
  EXPECT_EQ(EBDVPGetParentItem(b, 0, 4), 1);
  EXPECT_EQ(EBDVPGetParentItem(b, 0, 5), 4);
  EXPECT_EQ(EBDVPGetParentItem(b, 0, 7), 0);
  EXPECT_EQ(EBDVPItemToPage(b, 0, 2), -1);  // page field 0
  EXPECT_EQ(EBDVPItemToPage(b, 0, 3), 4);   // page field 5
  EXPECT_EQ(EBDVPItemToPage(b, 0, 0), -1);
  EXPECT_EQ(EBDVPPageToItem(b, 0, 1), 4);
  EXPECT_EQ(EBDVPPageToItem(b, 0, 2), 0);
  char buffer[16];
  EXPECT_EQ(EBDVPGetItemText(b, 0, 3, 3, buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer), "Apples");
  EXPECT_EQ(EBDVPGetItemText(b, 0, 4, 0, buffer, sizeof buffer), 3);
}

TEST_F(PageBookTest, ItemWithoutReadableNameEndsTheWalk) {
  BookSpec spec = treeBook();
  spec.tables[0].tree[2].name = {};
  OpenedBook book(write(spec));
  EXPECT_EQ(EBDVPGetChildItem(book.get(), 0, 1), 0);
}

TEST_F(PageBookTest, LinkCyclesEndTheWalks) {
  auto path = write(treeBook());
  auto bytes = written_.bytes;
  const auto& items = written_.treeItems[0];
  // 3 and 4 name each other as next sibling; 2 (hidden) loops on itself.
  testing::patchWord(bytes, items[3 - 1] + layout::kTreeNext, 4);
  testing::patchWord(bytes, items[4 - 1] + layout::kTreeNext, 2);
  testing::patchWord(bytes, items[2 - 1] + layout::kTreeNext, 2);
  // 5's previous link points at itself; 4 and 3 point at each other.
  testing::patchWord(bytes, items[5 - 1] + layout::kTreePrevious, 5);
  testing::patchWord(bytes, items[5 - 1] + layout::kTreeFirstChild, 0);
  testing::patchWord(bytes, items[3 - 1] + layout::kTreePrevious, 4);
  testing::patchWord(bytes, items[4 - 1] + layout::kTreePrevious, 3);
  // A huge item count must not lengthen the walks round the loops.
  testing::patchWord(bytes, written_.tableRecords[0] + 4 * layout::kTableTreeCount, 0xFFFFFFFF);
  testing::writeFile(path, bytes);
  OpenedBook book(path);
  EXPECT_EQ(EBDVPGetNextSiblingItem(book.get(), 0, 4), 0);
  EXPECT_EQ(EBDVPGetNextSiblingItem(book.get(), 0, 2), 0);
  EXPECT_EQ(EBDVPGetParentItem(book.get(), 0, 4), 0);
  EXPECT_EQ(EBDVPGetParentItem(book.get(), 0, 5), 0);
  EXPECT_EQ(EBDVPGetChildItem(book.get(), 0, 1), 0);  // the hidden first child loops
}

TEST_F(PageBookTest, MemoSubPageComesFromTheMemoLibrary) {
  auto path = write(fruitBook());
  {
    std::ofstream memo(folder_.path() / "fruit.memo", std::ios::binary);
    memo << "# memos of the fruit book\n[page 2]\nfirst line\nsecond line\n[page 0]\n\n";
  }
  OpenedBook book(path);
  HEBDBOOK b = book.get();
  EXPECT_EQ(EBDGetSubCount(b, 0), 1);
  uint32_t number = 0;
  char name[16];
  EXPECT_EQ(EBDGetSubName(b, 0, 0, &number, 3, name, sizeof name), 3);
  EXPECT_EQ(number, 0x7Fu);
  EXPECT_EQ(EBDGetSubName(b, 0, 1, &number, 3, name, sizeof name), 0);

  EXPECT_EQ(EBDIsExistSubPage(b, 0, 0x7F, 2), 1);
  EXPECT_EQ(EBDIsExistSubPage(b, 0, 0x7F, 1), 0);
  EXPECT_EQ(EBDIsExistSubPage(b, 0, 1, 2), 0);  // a page book has no other sub page
  EXPECT_EQ(EBDGetSubPageSize(b, 0, 0x7F, 2), 23);
  char memo[64];
  EXPECT_EQ(EBDGetSubPage(b, 0, 0x7F, 2, memo, sizeof memo), 1);
  EXPECT_EQ(std::string(memo), "first line\r\nsecond line");
  EXPECT_EQ(EBDGetSubPage(b, 0, 0x7F, 2, memo, 23), 0);  // no room for the NUL
  EXPECT_EQ(EBDGetSubPage(b, 0, 1, 2, memo, sizeof memo), 0);
  EXPECT_EQ(EBDIsExistSubPage(b, 0, 0x7F, 0), 1);  // an empty memo still exists
  EXPECT_EQ(EBDGetSubPageSize(b, 0, 0x7F, 0), 0);
  EXPECT_EQ(EBDIsExistSubPage(b, 0, 0x7F, 4), 0);  // beyond the table's pages
}

TEST_F(PageBookTest, MemoFileIsFoundWhateverTheLetterCaseOfTheBookPath) {
  write(fruitBook(), "Fruit.ebd");
  std::ofstream(folder_.path() / "Fruit.memo", std::ios::binary) << "[page 1]\nbank memo\n";
  OpenedBook book(folder_.path() / "FRUIT.EBD");
  ASSERT_EQ(book.result(), EBD_OK);
  EXPECT_EQ(EBDIsExistSubPage(book.get(), 0, 0x7F, 1), 1);
  char memo[16];
  EXPECT_EQ(EBDGetSubPage(book.get(), 0, 0x7F, 1, memo, sizeof memo), 1);
  EXPECT_STREQ(memo, "bank memo");
}

TEST_F(PageBookTest, WithoutTheMemoLibraryThereAreNoMemos) {
  auto path = write(fruitBook());
  std::ofstream(folder_.path() / "fruit.memo", std::ios::binary) << "[page 0]\nmemo\n";
  EBDBookRecord record{};
  NoSymbols missingLibrary;
  BookSession session(std::make_unique<Book>(FileSource::open(path)), missingLibrary, missingLibrary, &record,
                      [] { return LanguageDefaults{}; });
  char memo[16];
  EXPECT_EQ(session.isExistSubPage(0, 0x7F, 0), 0);
  EXPECT_EQ(session.subPageSize(0, 0x7F, 0), 0);
  EXPECT_EQ(session.subPage(0, 0x7F, 0, memo, sizeof memo), 0);
}

TEST_F(PageBookTest, NoMemoFileMeansNoMemos) {
  OpenedBook book(write(fruitBook()));
  char memo[8];
  EXPECT_EQ(EBDIsExistSubPage(book.get(), 0, 0x7F, 0), 0);
  EXPECT_EQ(EBDGetSubPage(book.get(), 0, 0x7F, 0, memo, sizeof memo), 0);
}

}  // namespace
}  // namespace bookcore
