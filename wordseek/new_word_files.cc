/*
 * Walks the folders below the device root for new-word files, merges them through LexCore and
 * pages them for display. A merge compares the words the file stages with the words that went in,
 * and this decides whether the file is deleted. The paged list stores only the items, the rows per
 * page and a page number; its rows are computed anew on each call, and the digit lookup builds on
 * them.
 */
#include "new_word_files.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "new_word_file.h"
#include "new_word_merge.h"
#include "platform/code_page.h"
#include "platform/device_path.h"
#include "platform/file.h"
#include "platform/folder_listing.h"
#include "platform/folders.h"

namespace wordseek {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxFolderDepth = 64;

std::string itemText(const std::string& devicePath, const platform::LocalTime& t) {
  // Five numbers of at most 11 characters, five separators and the ending zero make 61, so 64
  // bytes hold any date.
  char when[64];
  std::snprintf(when, sizeof when, "#%d/%d/%d %d:%d", t.year, t.month, t.day, t.hour, t.minute);
  std::string text = devicePath;
  text.append(when);
  return text;
}

void scan(const fs::path& host, const std::string& device, int depth, std::vector<NewWordFile>& found) {
  auto listing = platform::listFolder(host);
  if (!listing.ok()) return;
  for (const platform::FolderEntry& entry : listing.value()) {
    if (entry.isLink) continue;
    std::string devicePath = device;
    devicePath.append("\\").append(entry.name);
    if (entry.isFolder) {
      // Bounds the recursion: with the root at depth 0, folders at depth 64 are still listed and
      // those below them are skipped.
      if (depth < kMaxFolderDepth) scan(host / entry.name, devicePath, depth + 1, found);
    } else if (platform::matchesWildcard("*.dnw", entry.name)) {
      found.push_back({devicePath, host / entry.name, itemText(devicePath, entry.lastWrite)});
    }
  }
}

bool isPlainFile(const fs::path& path) {
  std::error_code error;
  // symlink_status looks at the path itself, so a file replaced by a link since the scan does not
  // count.
  return fs::is_regular_file(fs::symlink_status(path, error));
}

// How many words the file stages, 0 when it cannot be read as a new-word file.
uint32_t stagedWords(const fs::path& path) {
  auto bytes = platform::readWholeFile(path);
  if (!bytes.ok()) return 0;
  lexcore::NewWordImage image;
  uint32_t count = 0;
  if (lexcore::parseNewWordFile(bytes.value(), image) != lexcore::NewWordFault::kNone) return 0;
  if (lexcore::stagedCount(image, count) != lexcore::NewWordFault::kNone) return 0;
  return count;
}

}  // namespace

std::vector<NewWordFile> findNewWordFiles() {
  std::vector<NewWordFile> found;
  scan(platform::deviceRoot(), "", 0, found);
  return found;
}

MergeResult mergeNewWordFile(const NewWordFile& file) {
  if (!isPlainFile(file.hostPath)) return MergeResult::kGone;
  std::error_code error;
  if (fs::file_size(file.hostPath, error) > kMaxNewWordFileSize || error) return MergeResult::kTooLarge;
  uint32_t staged = stagedWords(file.hostPath);
  auto merged = lexcore::mergeNewWordFile(platform::utf16FromUtf8(file.hostPath.string()));
  if (!merged.ok() || merged.value() == 0) return MergeResult::kNothingMerged;
  // With 10 words staged and 7 merged the file stays; with 10 merged the deletion below is
  // reached.
  if (merged.value() < staged) return MergeResult::kPartlyMerged;
  deleteNewWordFile(file);
  return MergeResult::kMerged;
}

bool deleteNewWordFile(const NewWordFile& file) {
  std::error_code error;
  return fs::remove(file.hostPath, error) && !error;
}

void NewWordList::setItems(std::vector<NewWordFile> items) {
  items_ = std::move(items);
  page_ = 0;
}

void NewWordList::setRowsPerPage(int rows) {
  // With one row the step of R - 1 would be zero and paging would never advance, hence at least 2.
  // The page returns to 0 because the same number would start elsewhere: page 2 starts at item 6
  // with 4 rows and at item 18 with 10.
  rowsPerPage_ = std::max(2, rows);
  page_ = 0;
}

std::vector<NewWordList::Row> NewWordList::rows() const {
  std::vector<Row> rows;
  std::size_t start = pageStart();
  if (start >= items_.size()) return rows;
  bool withMore = hasMore();
  std::size_t shown =
      withMore ? std::size_t(rowsPerPage_ - 1) : std::min(items_.size() - start, std::size_t(rowsPerPage_));
  for (std::size_t n = 0; n < shown; ++n) {
    Row row{" ", items_[start + n].text, false, start + n};
    if (int(n) < digitRows()) row.label = std::to_string(n + 1);
    rows.push_back(std::move(row));
  }
  if (withMore) {
    // "More ..." takes the last digit label.
    std::size_t labelled = std::size_t(digitRows());
    // With 11 rows, ten items stand above "More ...", so the ninth gives up its 9. With 4 rows
    // only three do, and label 4 is free.
    if (labelled <= rows.size()) rows[labelled - 1].label.assign(1, ' ');
    Row more{std::to_string(labelled), kMoreText, true, 0};
    rows.push_back(std::move(more));
  }
  return rows;
}

int NewWordList::rowOfDigit(int digit) const {
  auto shown = rows();
  if (digit < 1 || digit > digitRows()) return -1;
  if (hasMore() && digit == digitRows()) return int(shown.size()) - 1;
  return digit <= int(shown.size()) ? digit - 1 : -1;
}

bool NewWordList::nextPage() {
  // The start is tested first because hasMore subtracts unsigned numbers, which would wrap if the
  // page began past the end of the items.
  if (pageStart() >= items_.size() || !hasMore()) return false;
  ++page_;
  return true;
}

bool NewWordList::previousPage() {
  if (page_ == 0) return false;
  --page_;
  return true;
}

void NewWordList::remove(std::size_t item) {
  if (item >= items_.size()) return;
  items_.erase(items_.begin() + std::ptrdiff_t(item));
  while (page_ > 0 && pageStart() >= items_.size()) --page_;
}

}  // namespace wordseek
