/*
 * Checks the paging rules on made-up items and the device scan on real files. The scan test builds
 * one folder tree as the device root and a second one outside it, joins them by symbolic links,
 * and then tries merges that must not succeed. It needs a file system that allows such links and
 * file names that are not UTF-8.
 */
#include "new_word_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/test_folders.h"

namespace wordseek {
namespace {

namespace fs = std::filesystem;

// Paging never touches the files, so hostPath stays empty.
std::vector<NewWordFile> itemsNamed(int count) {
  std::vector<NewWordFile> items;
  for (int n = 0; n < count; ++n) items.push_back({"\\f" + std::to_string(n) + ".dnw", {}, "f" + std::to_string(n)});
  return items;
}

// A row without a digit shows as a blank before the colon, as in " :f8".
std::string describe(const std::vector<NewWordList::Row>& rows) {
  std::string out;
  for (const auto& row : rows) out += row.label + ":" + row.text + " ";
  return out;
}

TEST(NewWordList, PagesEndInMoreAndDigitsPickOnlyRowsThatAreThere) {
  struct Case {
    int items, rowsPerPage;
    std::size_t page;
    std::string rows;
  } cases[] = {
      {3, 4, 0, "1:f0 2:f1 3:f2 "},
      {5, 4, 0, "1:f0 2:f1 3:f2 4:More ... "},
      {5, 4, 1, "1:f3 2:f4 "},
      {12, 11, 0, "1:f0 2:f1 3:f2 4:f3 5:f4 6:f5 7:f6 8:f7  :f8  :f9 9:More ... "},
      {11, 11, 0, "1:f0 2:f1 3:f2 4:f3 5:f4 6:f5 7:f6 8:f7 9:f8  :f9  :f10 "},
  };
  for (const Case& c : cases) {
    NewWordList list;
    list.setItems(itemsNamed(c.items));
    list.setRowsPerPage(c.rowsPerPage);
    for (std::size_t p = 0; p < c.page; ++p) ASSERT_TRUE(list.nextPage());
    EXPECT_EQ(describe(list.rows()), c.rows) << c.items << " items, " << c.rowsPerPage << " rows";
  }
  NewWordList list;
  list.setItems(itemsNamed(12));
  list.setRowsPerPage(11);
  EXPECT_EQ(list.rowOfDigit(9), 10) << "9 picks More ...";
  EXPECT_EQ(list.rowOfDigit(8), 7);
  ASSERT_TRUE(list.nextPage());
  EXPECT_EQ(describe(list.rows()), "1:f10 2:f11 ");
  EXPECT_EQ(list.rowOfDigit(3), -1);
  EXPECT_FALSE(list.nextPage());
  // The higher index goes first, since removing 10 would turn 11 into 10. Page 1 starts at item
  // 10, so with ten items left it is empty and the list falls back to page 0.
  list.remove(11);
  list.remove(10);
  EXPECT_EQ(list.page(), 0u) << "a page that is gone is left";
  EXPECT_TRUE(list.previousPage() == false);
}

TEST(NewWordFiles, TheScanFindsEveryCaseButNeverFollowsLinks) {
  platform::testing::TestFolder root("new-word-scan");
  platform::testing::TestFolder outside("new-word-outside");
  // Points the device root at the test folder, so it must stand before the scan. Being declared
  // last, it is destroyed before the two folders.
  platform::testing::ScopedSetting setting("WORDSEEK_DEVICE_ROOT", root.path().string());
  fs::create_directories(root.path() / "Storage Card" / "deep");
  std::ofstream(root.path() / "a.dnw") << "x";
  std::ofstream(root.path() / "Storage Card" / "deep" / "B.DNW") << "x";
  std::ofstream(root.path() / "not.dnw.txt") << "x";
  std::ofstream(outside.path() / "far.dnw") << "x";
  fs::create_directory_symlink(outside.path(), root.path() / "link");
  fs::create_symlink(outside.path() / "far.dnw", root.path() / "linked.dnw");
  // Odd names: the item keeps the path, so "#" or bytes that are no UTF-8
  // never change which file is merged.
  std::ofstream(root.path() / "Storage Card" / "x#1.dnw") << "x";
  std::ofstream(root.path() / "Storage Card" / "bad\xFF.dnw") << "x";
  auto found = findNewWordFiles();
  // These are a.dnw, the name with the odd byte, B.DNW and x#1.dnw; the two links and not.dnw.txt
  // are left out.
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0].devicePath, "\\a.dnw");
  EXPECT_EQ(found[1].devicePath, "\\Storage Card\\bad\xFF.dnw");
  EXPECT_TRUE(fs::exists(found[1].hostPath));
  EXPECT_EQ(found[3].devicePath, "\\Storage Card\\x#1.dnw");
  EXPECT_EQ(found[3].hostPath, root.path() / "Storage Card" / "x#1.dnw");
  found.erase(found.begin() + 1);
  // The first erase moved the later items down, so index 2 is now x#1.dnw; a.dnw and B.DNW remain.
  found.erase(found.begin() + 2);
  ASSERT_EQ(found[1].devicePath, "\\Storage Card\\deep\\B.DNW");
  // Only the start is compared, because the date after "#" depends on when the test runs.
  EXPECT_EQ(found[1].text.rfind("\\Storage Card\\deep\\B.DNW#", 0), 0u) << found[1].text;

  // A file that vanished since the scan is reported, nothing else happens.
  fs::remove(found[0].hostPath);
  EXPECT_EQ(mergeNewWordFile(found[0]), MergeResult::kGone);
  EXPECT_EQ(mergeNewWordFile(found[1]), MergeResult::kNothingMerged) << "not a new-word file";
  EXPECT_TRUE(fs::exists(found[1].hostPath));
}

}  // namespace
}  // namespace wordseek
