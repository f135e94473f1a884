// New-word files (".dnw") on the device: finding them, merging them into
// the installed dictionaries, deleting them, and the paged list NewWordPage
// shows them in.
//
// The scan walks every folder below the device root, but never into a
// symbolic link (it may loop or lead out of the device), and takes each file
// named "*.dnw" (letter case ignored) that is not a link. Each item keeps
// its paths: the row's text is only for showing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace wordseek {

// New-word files above this size are refused unread (an update set's data
// file stays below 16 MiB; the index is far smaller).
inline constexpr std::uintmax_t kMaxNewWordFileSize = 32u << 20;

struct NewWordFile {
  std::string devicePath;          // "\My Documents\abc.dnw"
  std::filesystem::path hostPath;  // what LexCore and the deletion get
  std::string text;                // "\My Documents\abc.dnw#2004/5/3 14:7"
};

// The new-word files below the device root, folder by folder in the
// platform's listing order.
std::vector<NewWordFile> findNewWordFiles();

enum class MergeResult {
  kMerged,         // every word of the file went in; the file was deleted
  kPartlyMerged,   // some words went in, others were skipped or stopped; the file stays
  kNothingMerged,  // rejected, or every word was there already; the file stays
  kTooLarge,
  kGone,  // the file vanished (or became a link) since the scan
};

// Merges `file` and deletes it when all of it merged.
MergeResult mergeNewWordFile(const NewWordFile& file);

// Deletes `file` (a link is removed, never its target); false when it could not be.
bool deleteNewWordFile(const NewWordFile& file);

// The paged list: page p shows the items from p x (R - 1) on, R being the
// rows per page; when more than R items remain from there the last row reads
// "More ..." and leads to the next page. Row n's digit label is n + 1 for
// the first nine rows of a page (all of a page below 10 rows); the "More ..."
// row is picked by the last digit label's number, whose row then has none.
class NewWordList {
 public:
  static constexpr const char* kMoreText = "More ...";

  struct Row {
    std::string label;  // the digit, or " "
    std::string text;
    bool more = false;
    std::size_t item = 0;  // index into items(), for rows that are not "More ..."
  };

  void setItems(std::vector<NewWordFile> items);
  const std::vector<NewWordFile>& items() const { return items_; }
  // R, measured by the page; at least 2.
  void setRowsPerPage(int rows);
  int rowsPerPage() const { return rowsPerPage_; }
  int digitRows() const { return rowsPerPage_ < 10 ? rowsPerPage_ : 9; }
  std::size_t page() const { return page_; }
  std::vector<Row> rows() const;

  // The row a digit key picks, or -1 when the page has no such row.
  int rowOfDigit(int digit) const;
  bool nextPage();
  bool previousPage();
  // Forgets item `item` (the file stays); the page stays unless it is gone.
  void remove(std::size_t item);

 private:
  std::size_t pageStart() const { return page_ * std::size_t(rowsPerPage_ - 1); }
  bool hasMore() const { return items_.size() - pageStart() > std::size_t(rowsPerPage_); }

  std::vector<NewWordFile> items_;
  int rowsPerPage_ = 10;
  std::size_t page_ = 0;
};

}  // namespace wordseek
