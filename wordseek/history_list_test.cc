// The lookup history: recording, its limits, "History.dat" written and read
// back, and damaged or stale files read safely.
#include "history_list.h"

#include <gtest/gtest.h>

#include <fstream>

#include "book_text.h"
#include "platform/file_fault_injection.h"
#include "test_books.h"

namespace wordseek {
namespace {

using testing::kEnglishWords;

std::string readFile(const std::filesystem::path& path) {
  // Binary mode keeps zero bytes and line ends as they are on disk. A missing file gives an empty
  // string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class HistoryListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The book is written into folder_ and opened from there. If the assertion fails, the test
    // body is not run, so the tests may use book() unchecked.
    book_ = std::make_unique<testing::OpenedBook>(testing::writeLookupBook(folder_));
    ASSERT_EQ(book_->result(), EBD_OK);
  }
  HEBDBOOK book() const { return book_->get(); }
  // The tests that write files by hand create the "data" folder first, because an ofstream does
  // not make folders.
  std::filesystem::path file() const { return folder_.path() / "data" / "History.dat"; }
  static std::vector<std::string> keywords(const HistoryList& list) {
    std::vector<std::string> out;
    for (std::size_t n = 0; n < list.count(); ++n) out.push_back(list.item(n).keyword);
    return out;
  }

  // Declared before book_, so that it is destroyed after it: the book is closed before its folder
  // goes.
  testing::TempFolder folder_;
  std::unique_ptr<testing::OpenedBook> book_;
};

TEST_F(HistoryListTest, KeepsEachKeywordOnceNewestFirst) {
  HistoryList list(book());
  EXPECT_TRUE(list.record(0, 1));  // apple
  EXPECT_TRUE(list.record(0, 5));  // cat
  EXPECT_TRUE(list.record(0, 1));  // apple again: moves to the newest place
  EXPECT_TRUE(list.record(1, 1));  // the Chinese table's word is another item
  // The list grows as apple; cat, apple; apple, cat; and then the Chinese word goes in front. Page
  // 1 of table 1 and page 1 of table 0 are two items, since the table is part of an item's
  // identity.
  EXPECT_EQ(keywords(list), (std::vector<std::string>{testing::kChineseWords[1], "apple", "cat"}));
  // record() takes a page while position() answers with a key; for "apple" in this book both are
  // 1.
  EXPECT_EQ(list.position(1), (KeyPosition{book(), 0, 1}));
  // Items hold the keyword in the book's own encoding, and the list for the screen holds it
  // converted to UTF-16.
  EXPECT_EQ(list.keywordsNewestFirst()[0], fromBookText(testing::kChineseWords[1]));

  EXPECT_FALSE(list.record(0, 99));  // no such page
  EXPECT_FALSE(list.record(5, 0));   // no such table
  EXPECT_EQ(list.count(), 3u);

  list.remove(0);
  EXPECT_EQ(keywords(list), (std::vector<std::string>{"apple", "cat"}));
  list.remove(7);  // nothing there
  EXPECT_EQ(list.count(), 2u);
}

TEST_F(HistoryListTest, TheTwentyFirstLookupDropsTheOldest) {
  HistoryList list(book());
  // Pages 0 to 19 fill the list exactly, which leaves page 0 the oldest.
  for (int page = 0; page < 20; ++page) list.record(0, page);
  // Page 0 goes from the last place to the first, so page 1 ("apple") is now the oldest, at index
  // 19.
  list.record(0, 0);  // already there: moved, nothing dropped
  ASSERT_EQ(list.count(), 20u);
  EXPECT_EQ(list.item(19).keyword, kEnglishWords[1]);
  // Page 20 is new to a full list: page 1 falls off the end and page 2 takes index 19.
  list.record(0, 20);
  ASSERT_EQ(list.count(), 20u);
  EXPECT_EQ(list.item(0).keyword, kEnglishWords[20]);
  EXPECT_EQ(list.item(19).keyword, kEnglishWords[2]);  // "apple" went
}

TEST_F(HistoryListTest, SavesAndLoadsTheFile) {
  HistoryList list(book());
  // Newest first the list is then table 1 page 2, followed by pages 3, 5 and 1 of table 0.
  for (int page : {1, 5, 3}) list.record(0, page);
  list.record(1, 2);
  ASSERT_TRUE(list.save(file()).ok());
  // Counts the records in the file itself, apart from the checks that load() makes against the
  // book.
  EXPECT_EQ(parseHistory(readFile(file())).size(), 4u);

  HistoryList again(book());
  again.load(file());
  EXPECT_EQ(keywords(again), keywords(list));
  EXPECT_EQ(again.position(0), (KeyPosition{book(), 1, 2}));

  HistoryList missing(book());
  // A file that does not exist is no error for the caller: the list just stays empty.
  missing.load(folder_.path() / "none.dat");
  EXPECT_TRUE(missing.empty());
}

TEST_F(HistoryListTest, LoadingDropsStaleAndRepeatedItemsAndKeepsTheNewestTwenty) {
  // Records stand oldest first, so a later record counts as the newer lookup. Of these eight,
  // "cat" and the last "apple" decide the result, with "apple" in front.
  std::vector<HistoryRecord> records = {
      {0, 1, "apple"},  {0, 1, "apricot"},                                  // the page holds another keyword now
      {0, 99, "zebra"},                                                     // past the last page
      {7, 0, "apple"},                                                      // no such table
      {-1, 0, "apple"}, {0, -3, "apple"},  {0, 5, "cat"}, {0, 1, "apple"},  // again: kept once, at its newer place
  };
  std::filesystem::create_directories(file().parent_path());
  writeFile(file().parent_path() / "stale.dat", serializeHistory(records));
  HistoryList list(book());
  list.load(file().parent_path() / "stale.dat");
  EXPECT_EQ(keywords(list), (std::vector<std::string>{"apple", "cat"}));

  // More than twenty items in the file: the newest twenty stay.
  records.clear();
  // One record for each English word, in page order, so the last word of the table is the newest.
  // Index 19 is then the word twenty from the end.
  for (int page = 0; page < int(kEnglishWords.size()); ++page)
    records.push_back({0, page, kEnglishWords[std::size_t(page)]});
  writeFile(file().parent_path() / "many.dat", serializeHistory(records));
  list.load(file().parent_path() / "many.dat");
  ASSERT_EQ(list.count(), 20u);
  EXPECT_EQ(list.item(0).keyword, kEnglishWords.back());
  EXPECT_EQ(list.item(19).keyword, kEnglishWords[kEnglishWords.size() - 20]);
}

TEST_F(HistoryListTest, DamagedFilesAreReadSafely) {
  std::string one = serializeHistory({{0, 1, "apple"}});
  std::string two = serializeHistory({{0, 5, "cat"}});
  // Ten zero bytes are one whole head with table 0, page 0 and length 0.
  std::string empty(10, '\0');  // a record with L = 0 is skipped
  std::filesystem::create_directories(file().parent_path());
  // A record is a ten-byte head, little-endian, and then the keyword: four bytes of table, four of
  // page, two of length. In "no final zero" that is table 0, page 5, length 3 and "cat", 13 bytes
  // in all. "length past the end" claims 65535 bytes where three follow. Literals with zeros
  // inside are given their size, or the string would end at the first zero.
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> expected;
  } cases[] = {
      {"empty file", "", {}},
      {"short head", one.substr(0, 7), {}},
      {"cut keyword", one + two.substr(0, two.size() - 2), {"apple"}},
      {"zero-length record", empty + one + empty + two, {"cat", "apple"}},
      {"trailing bytes", one + "\x01\x02", {"apple"}},
      {"length past the end", one + std::string("\0\0\0\0\0\0\0\0\xFF\xFF", 10) + "cat", {"apple"}},
      {"no final zero", std::string("\0\0\0\0\x05\0\0\0\x03\0cat", 13), {"cat"}},
      {"zero inside", std::string("\0\0\0\0\x05\0\0\0\x05\0ca\0xy", 15), {}},
  };
  // Good records before the damage are kept, and a skipped zero-length record does not stop the
  // reading: "cat" after it still arrives.
  for (const Case& c : cases) {
    writeFile(file().parent_path() / "damaged.dat", c.bytes);
    HistoryList list(book());
    list.load(file().parent_path() / "damaged.dat");
    EXPECT_EQ(keywords(list), c.expected) << c.what;
  }
}

TEST_F(HistoryListTest, AFailedSaveLeavesTheOldFile) {
  HistoryList list(book());
  list.record(0, 1);
  ASSERT_TRUE(list.save(file()).ok());
  std::string before = readFile(file());
  // Makes the list differ from the saved file, so that a save which touched the old file would
  // show in the comparison below.
  list.record(0, 5);
  platform::testing::ScopedWriteFaults faults;
  // Set after the first save, which has to succeed to give the old file its content.
  platform::testing::failNthWrite(1);
  EXPECT_FALSE(list.save(file()).ok());
  EXPECT_EQ(readFile(file()), before);
  // The half-written ".new" file must be gone too, not just left unused.
  EXPECT_FALSE(std::filesystem::exists(file().string() + ".new"));
}

}  // namespace
}  // namespace wordseek
