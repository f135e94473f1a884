/*
 * Keeps the recent lookups in one vector, oldest first, and moves them to and from disk. Both load
 * and record add through append, which alone enforces the capacity and the rule against
 * duplicates. Positions are counted from the newest item, so an index held by a caller goes stale
 * after a record or a removal.
 */
#include "history_list.h"

#include <algorithm>

#include "book_text.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace wordseek {

std::filesystem::path HistoryList::defaultFile() { return platform::appDataFolder() / "History.dat"; }

void HistoryList::load(const std::filesystem::path& file) {
  items_.clear();
  auto bytes = platform::readWholeFile(file);
  if (!bytes.ok()) return;
  // The file is read oldest first, so a later duplicate takes the newer place just as a fresh
  // lookup would.
  for (HistoryRecord& record : parseHistory(*bytes))
    if (isCurrent(record)) append(std::move(record));
}

platform::Status HistoryList::save(const std::filesystem::path& file) const {
  if (auto made = platform::createFolders(file.parent_path()); !made.ok()) return made;
  std::filesystem::path temporary = file;
  // The temporary file sits in the same folder, which keeps the rename within one file system,
  // where it can replace the old file in one step.
  temporary += ".new";
  {
    auto out = platform::File::open(temporary, platform::FileAccess::kCreateOrTruncate);
    if (!out.ok()) return out.status();
    std::string bytes = serializeHistory(items_);
    platform::Status written = out->write(bytes.data(), bytes.size());
    // Synced before the rename, so that the final name does not come to stand for data still
    // waiting to be written.
    if (written.ok()) written = out->sync();
    if (!written.ok()) {
      out->close();
      (void)platform::removeFile(temporary);
      return written;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (error) {
    (void)platform::removeFile(temporary);
    return platform::Status::fromErrno(error.value(), "cannot replace " + file.string());
  }
  return platform::Status::success();
}

bool HistoryList::record(int table, int page) {
  if (EBDGetKeyCount(book_, table) == 0) return false;
  auto keyword = keywordBytes(book_, table, EBDPageToKey(book_, table, page));
  if (!keyword) return false;
  append({table, page, std::move(*keyword)});
  return true;
}

KeyPosition HistoryList::position(std::size_t fromNewest) const {
  const HistoryRecord& record = item(fromNewest);
  // Only the page is stored, so the key is worked out from the book on each call.
  return {book_, record.table, EBDPageToKey(book_, record.table, record.page)};
}

std::vector<std::u16string> HistoryList::keywordsNewestFirst() const {
  std::vector<std::u16string> rows;
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) rows.push_back(fromBookText(it->keyword));
  return rows;
}

void HistoryList::remove(std::size_t fromNewest) {
  // With five items, 0 erases index 4 and 1 erases index 3; a number past the end is ignored.
  if (fromNewest < items_.size()) items_.erase(items_.end() - 1 - std::ptrdiff_t(fromNewest));
}

bool HistoryList::isCurrent(const HistoryRecord& record) const {
  // The table is checked first because the calls below pass it to the book.
  if (record.table < 0 || record.table >= EBDGetTableCount(book_) || record.keyword.empty()) return false;
  int key = EBDPageToKey(book_, record.table, record.page);
  if (key < 0) return false;
  auto keyword = keywordBytes(book_, record.table, key);
  return keyword && *keyword == record.keyword;
}

void HistoryList::append(HistoryRecord record) {
  // The page is not compared, so the same keyword found on another page replaces the older item.
  auto same = std::find_if(items_.begin(), items_.end(), [&](const HistoryRecord& item) {
    return item.table == record.table && item.keyword == record.keyword;
  });
  if (same != items_.end()) items_.erase(same);
  items_.push_back(std::move(record));
  // One item was added, so removing one is enough to get back to the limit.
  if (items_.size() > kCapacity) items_.erase(items_.begin());
}

}  // namespace wordseek
