#include "common/folder_browser.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_env.h"

namespace common {
namespace {

namespace fs = std::filesystem;

class FolderBrowserTest : public ::testing::Test {
 protected:
  void makeFolder(const std::string& relative) { fs::create_directories(folders_.device() / relative); }
  void makeFile(const std::string& relative) { std::ofstream(folders_.device() / relative) << "x"; }

  static std::vector<std::string> rowTexts(const FolderBrowser& browser) {
    std::vector<std::string> texts;
    for (const BrowserRow& row : browser.rows()) texts.push_back(row.text);
    return texts;
  }

  platform::testing::IsolatedFolders folders_;
};

TEST_F(FolderBrowserTest, PagesOfTwentyFiveFoldersShowMoreAndTurnBothWays) {
  for (int i = 0; i < 25; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "d%02d", i);
    makeFolder(name);
  }
  FolderBrowser browser({.rowsPerPage = 10, .listFiles = false});
  ASSERT_TRUE(browser.refill().ok());
  ASSERT_EQ(browser.entries().size(), 26u);

  std::vector<std::string> page0 = rowTexts(browser);
  ASSERT_EQ(page0.size(), 10u);
  EXPECT_EQ(page0.front(), "..");
  EXPECT_EQ(page0[8], "d07");
  EXPECT_EQ(page0[9], "More ...");

  browser.selectRow(9);
  EXPECT_EQ(browser.activateSelected().kind, BrowserActivation::Kind::kPageTurned);
  std::vector<std::string> page1 = rowTexts(browser);
  ASSERT_EQ(page1.size(), 10u);
  EXPECT_EQ(page1.front(), "d08");
  EXPECT_EQ(page1[8], "d16");
  EXPECT_EQ(page1[9], "More ...");

  EXPECT_TRUE(browser.nextPage());
  std::vector<std::string> page2 = rowTexts(browser);
  ASSERT_EQ(page2.size(), 8u);
  EXPECT_EQ(page2.front(), "d17");
  EXPECT_EQ(page2.back(), "d24");
  EXPECT_FALSE(browser.nextPage());

  EXPECT_TRUE(browser.previousPage());
  EXPECT_EQ(rowTexts(browser).front(), "d08");
  EXPECT_TRUE(browser.previousPage());
  EXPECT_FALSE(browser.previousPage());
}

TEST_F(FolderBrowserTest, ExactlyOnePageOfEntriesNeedsNoMoreRow) {
  for (int i = 0; i < 9; ++i) makeFolder("f" + std::to_string(i));
  FolderBrowser browser({.rowsPerPage = 10});
  ASSERT_TRUE(browser.refill().ok());
  EXPECT_EQ(browser.rows().size(), 10u);
  EXPECT_EQ(browser.rows().back().kind, BrowserRow::Kind::kFolder);
  EXPECT_FALSE(browser.nextPage());
}

TEST_F(FolderBrowserTest, RowsPerPageIsAParameter) {
  for (int i = 0; i < 7; ++i) makeFolder("f" + std::to_string(i));
  FolderBrowser browser({.rowsPerPage = 4});
  ASSERT_TRUE(browser.refill().ok());
  // 8 entries: 3 + More, 3 + More, 2.
  EXPECT_EQ(rowTexts(browser), (std::vector<std::string>{"..", "f0", "f1", "More ..."}));
  ASSERT_TRUE(browser.nextPage());
  EXPECT_EQ(rowTexts(browser), (std::vector<std::string>{"f2", "f3", "f4", "More ..."}));
  ASSERT_TRUE(browser.nextPage());
  EXPECT_EQ(rowTexts(browser), (std::vector<std::string>{"f5", "f6"}));
}

TEST_F(FolderBrowserTest, ImportListsTextFilesWhateverTheirCaseAndExportOnlyFolders) {
  makeFolder("Words");
  makeFile("a.txt");
  makeFile("B.TXT");
  makeFile("c.txt.bak");
  makeFile("notes.doc");
  FolderBrowser import({.listFiles = true});
  ASSERT_TRUE(import.refill().ok());
  EXPECT_EQ(rowTexts(import), (std::vector<std::string>{"..", "a.txt", "B.TXT", "Words"}));
  EXPECT_EQ(import.rows()[1].kind, BrowserRow::Kind::kFile);

  FolderBrowser exportBrowser({.listFiles = false});
  ASSERT_TRUE(exportBrowser.refill().ok());
  EXPECT_EQ(rowTexts(exportBrowser), (std::vector<std::string>{"..", "Words"}));
}

TEST_F(FolderBrowserTest, FoldersOpenAndParentStopsAtTheRoot) {
  makeFolder("A/B");
  FolderBrowser browser({});
  ASSERT_TRUE(browser.refill().ok());
  ASSERT_TRUE(browser.openFolder(0).ok());  // ".." in "\"
  EXPECT_EQ(browser.folder(), "\\");

  ASSERT_EQ(browser.entries()[1].name, "A");
  ASSERT_TRUE(browser.openFolder(1).ok());
  EXPECT_EQ(browser.folder(), "\\A\\");
  ASSERT_TRUE(browser.openFolder(1).ok());
  EXPECT_EQ(browser.folder(), "\\A\\B\\");
  EXPECT_EQ(browser.devicePathOf(0), "\\A\\B\\..");
  ASSERT_TRUE(browser.openFolder(0).ok());
  EXPECT_EQ(browser.folder(), "\\A\\");
  ASSERT_TRUE(browser.openFolder(0).ok());
  EXPECT_EQ(browser.folder(), "\\");
  EXPECT_FALSE(browser.openFolder(99).ok());
}

TEST_F(FolderBrowserTest, AFolderThatVanishedShowsOnlyTheWayBack) {
  makeFolder("Gone");
  FolderBrowser browser({});
  ASSERT_TRUE(browser.refill().ok());
  fs::remove(folders_.device() / "Gone");
  EXPECT_FALSE(browser.openFolder(1).ok());
  EXPECT_EQ(rowTexts(browser), (std::vector<std::string>{".."}));
  ASSERT_TRUE(browser.openFolder(0).ok());
  EXPECT_EQ(browser.folder(), "\\");
}

TEST_F(FolderBrowserTest, KeysWrapWithinThePageAndDigitsActivateRows) {
  for (int i = 0; i < 12; ++i) makeFolder("f" + std::to_string(i + 10));
  makeFile("list.txt");
  FolderBrowser browser({.listFiles = true});
  ASSERT_TRUE(browser.refill().ok());
  browser.moveUp();
  EXPECT_EQ(browser.selectedRow(), 9u);
  EXPECT_EQ(browser.selectedEntry(), browser.entries().size());  // "More ..."
  browser.moveDown();
  EXPECT_EQ(browser.selectedRow(), 0u);

  BrowserActivation folder = browser.activateDigit(3);
  EXPECT_EQ(folder.kind, BrowserActivation::Kind::kFolder);
  EXPECT_EQ(browser.entries()[folder.entry].name, "f11");
  EXPECT_EQ(browser.activateDigit(0).kind, BrowserActivation::Kind::kNothing);

  ASSERT_TRUE(browser.nextPage());  // 4 entries left: f18 f19 f20 f21, list.txt
  EXPECT_EQ(browser.activateDigit(7).kind, BrowserActivation::Kind::kNothing);
  browser.moveUp();
  BrowserActivation file = browser.activateSelected();
  EXPECT_EQ(file.kind, BrowserActivation::Kind::kFile);
  EXPECT_EQ(browser.devicePathOf(file.entry), "\\list.txt");
}

}  // namespace
}  // namespace common
