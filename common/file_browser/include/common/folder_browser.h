// The keypad file browser's model: one device folder listed page by page.
//
// Used wherever a program lets the user pick a folder or a file with the
// keypad (the notebook's word-list import and export, the user-dictionary
// transfers). Folders are device paths ("\", "\My Documents\"), always ending
// in "\"; the listing goes through the platform's device-path mapping, so
// nothing outside the device root is ever listed or named.
//
// The entries are ".." (always first, also in "\") and then, in the order the
// platform lists them, the folders and (when files are browsed) the files
// matching the pattern, letter case ignored. A page shows `rowsPerPage` rows:
// when more entries remain than that, the last row reads "More ..." and leads
// to the next page, so page p starts at entry p x (rowsPerPage - 1).
//
// The selection is one row of the page: Up and Down wrap within the page,
// digits 1-9 pick a row and activate it, Backspace shows the previous page.
// Activating "More ..." turns the page; activating a folder or file reports
// it, and the owner decides (openFolder(), or take the file).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/status.h"

namespace common {

struct BrowserEntry {
  std::string name;  // the host spelling, UTF-8; ".." for the parent
  bool isFolder = false;
};

struct BrowserOptions {
  size_t rowsPerPage = 10;            // at least 2
  bool listFiles = false;             // files as well as folders
  std::string filePattern = "*.txt";  // the files listed, letter case ignored
};

struct BrowserRow {
  enum class Kind { kFolder, kFile, kMore } kind = Kind::kFolder;
  std::string text;  // the entry's name, or "More ..."
  size_t entry = 0;  // index into entries(); the next page's first entry for kMore
};

struct BrowserActivation {
  enum class Kind { kNothing, kPageTurned, kFolder, kFile } kind = Kind::kNothing;
  size_t entry = 0;  // for kFolder and kFile
};

class FolderBrowser {
 public:
  static constexpr const char* kMoreText = "More ...";
  static constexpr const char* kParentName = "..";

  explicit FolderBrowser(BrowserOptions options, std::string folder = "\\");

  // Lists the current folder afresh and shows its first page. A folder that
  // cannot be listed (gone, unreadable) shows ".." alone and reports why.
  platform::Status refill();

  const BrowserOptions& options() const { return options_; }
  const std::string& folder() const { return folder_; }
  const std::vector<BrowserEntry>& entries() const { return entries_; }
  size_t page() const { return page_; }
  std::vector<BrowserRow> rows() const;
  size_t selectedRow() const { return selected_; }
  // The entry of the selected row; nothing (entries().size()) on "More ...".
  size_t selectedEntry() const;

  void selectRow(size_t row);  // ignored past the page's last row
  void moveUp();               // wraps to the last row of the page
  void moveDown();             // wraps to the first row
  bool previousPage();         // false on page 0
  bool nextPage();             // false on the last page

  BrowserActivation activateSelected();
  // Digits 1-9 select and activate that row of the page; others do nothing.
  BrowserActivation activateDigit(int digit);

  // Goes into folder entry `entry` (".." goes to the parent, never above "\")
  // and lists it.
  platform::Status openFolder(size_t entry);
  // The device path of entry `entry`: folder() + name.
  std::string devicePathOf(size_t entry) const;

 private:
  size_t pageStart(size_t page) const { return page * (options_.rowsPerPage - 1); }
  size_t pageCount() const;

  BrowserOptions options_;
  std::string folder_;
  std::vector<BrowserEntry> entries_;
  size_t page_ = 0;
  size_t selected_ = 0;
};

}  // namespace common
