// HistoryList: the last entries looked up, oldest first, at most 20, each
// (table, keyword) once. Items are numbered from the newest (item 0 is the
// latest lookup), as the word list shows them.
//
// The list lives in "History.dat" (history_file.h) between runs. It is kept
// in the application-data folder, not beside the program, because the
// program folder may be read-only or shared by several users.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "history_file.h"
#include "key_position.h"
#include "platform/status.h"

namespace wordseek {

class HistoryList {
 public:
  static constexpr std::size_t kCapacity = 20;

  // "History.dat" in the application-data folder.
  static std::filesystem::path defaultFile();

  explicit HistoryList(HEBDBOOK book) : book_(book) {}

  // Replaces the items with the file's. A missing or unreadable file gives
  // an empty list. Items the book no longer has (a table or page it lacks,
  // a page whose keyword is not the one recorded) are dropped, a keyword
  // listed twice is kept once (its newer place), and only the newest
  // kCapacity items are kept.
  void load(const std::filesystem::path& file);

  // Writes every item, oldest first, through a temporary file renamed over
  // the old one: when a write fails the old file is left as it was and the
  // failure is returned. Creates the folder when it is missing.
  platform::Status save(const std::filesystem::path& file) const;

  // Records the entry on table page `page`: its keyword moves to (or is
  // added at) the newest place, and the oldest item goes past kCapacity.
  // Nothing is recorded for a page without a readable keyword (false).
  bool record(int table, int page);

  std::size_t count() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const HistoryRecord& item(std::size_t fromNewest) const { return items_[items_.size() - 1 - fromNewest]; }
  // The keyword item `fromNewest` stands for.
  KeyPosition position(std::size_t fromNewest) const;
  // The keywords as the list shows them, newest first.
  std::vector<std::u16string> keywordsNewestFirst() const;

  void remove(std::size_t fromNewest);
  void clear() { items_.clear(); }

 private:
  bool isCurrent(const HistoryRecord& record) const;
  void append(HistoryRecord record);

  HEBDBOOK book_;
  std::vector<HistoryRecord> items_;  // oldest first
};

}  // namespace wordseek
