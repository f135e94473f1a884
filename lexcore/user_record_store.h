// The user's own records of one dictionary: user-defined words (user-word
// set, entered into the main index too) and memos (memo set), kept in
// chunked files. The shared steps of dicAddRecord, dicDelRecord, dicAddMem,
// dicDelMem, the new-word merge and the owner-word import live here.
//
// Concurrency: every update runs under an UpdateLock, a cross-process lock
// on the dictionary number, so two processes editing one dictionary take
// turns. Readers do not lock; each update keeps the files readable at every
// step (see chunk_store.h for the write order of records; an index is
// replaced whole, user_record_index.h). An update killed between its steps
// leaves indexes that disagree in at most the one word it changed; the next
// update repairs that first (user_record_repair.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary.h"
#include "platform/file_lock.h"
#include "read_file.h"
#include "status.h"
#include "user_record_index.h"
#include "word_search.h"

namespace lexcore {

// Held for the length of one update of a dictionary's files.
class UpdateLock {
 public:
  static std::optional<UpdateLock> acquire(DictionaryId id);

 private:
  explicit UpdateLock(platform::FileLock lock) : lock_(std::move(lock)) {}
  platform::FileLock lock_;
};

class UserRecordStore {
 public:
  // `dict` is a handle of the dictionary (any file set); its collation
  // orders the indexes. The caller holds the UpdateLock.
  explicit UserRecordStore(Dictionary& dict);

  DictionaryId mainSet() const { return withFileSet(dict_.id(), kMainSet); }
  DictionaryId userSet() const { return withFileSet(dict_.id(), kUserWordSet); }
  DictionaryId memoSet() const { return withFileSet(dict_.id(), kMemoSet); }

  // Adds or rewrites the user-defined word `key` (already normalised) with
  // `content`. Fails without change when the main index holds `key` as a
  // dictionary word.
  Status addUserWord(std::string_view key, std::string_view content);

  // Removes the user-defined word at main index position `position`.
  Status deleteUserWord(uint32_t position);

  // Stores `memo` as the memo of `headword`; the record text is
  // headword, LF, memo.
  Status putMemo(std::string_view headword, std::string_view memo);
  Status deleteMemo(std::string_view headword);

  // The text of the chunked record at `entry` of a user-word or memo set.
  Result<std::string> readChunked(DictionaryId set, uint32_t entry);

  // A new read session: the store changes the files between its reads, and
  // a session may keep what it read.
  FileSession& session() {
    session_ = std::make_unique<FileSession>();
    return *session_;
  }
  Dictionary& dictionary() { return dict_; }

  Result<Location> locateIn(DictionaryId set, std::string_view key);
  // The headword of the record an entry of `indexSet`'s index names.
  Status headwordOfEntry(DictionaryId indexSet, uint32_t entry, std::string& out);
  // Where `key` belongs in an index held in memory (as locateIn on disk).
  Result<Location> locateInImage(DictionaryId indexSet, const IndexImage& index, std::string_view key);

  // The index of `set` whole, and its replacement by a changed image.
  Result<IndexImage> loadIndex(DictionaryId set);
  Status saveIndex(DictionaryId set, const IndexImage& image);
  Status insertEntry(DictionaryId set, uint32_t position, uint32_t entry, uint32_t size);
  Status removeEntry(DictionaryId set, uint32_t position);
  // Overwrites the entry at `position`, raising the largest length to `size`.
  Status overwriteEntry(DictionaryId set, uint32_t position, uint32_t entry, uint32_t size = 0);
  Status raiseLargest(DictionaryId set, uint32_t size);
  // Writes a new chunked record; returns its index entry.
  Result<uint32_t> writeChunked(DictionaryId set, std::string_view text);
  Status rewriteChunked(DictionaryId set, uint32_t entry, std::string_view text);
  Status freeChunked(DictionaryId set, uint32_t entry);
  // Fails when freeChunked would fail on the chain or the free list.
  Status checkFreeable(DictionaryId set, uint32_t entry);

 private:
  // Loads the index of `set`, applies `edit` and replaces the file.
  Status editIndex(DictionaryId set, const std::function<IndexFault(IndexImage&)>& edit);

  Dictionary& dict_;
  std::unique_ptr<FileSession> session_;
};

}  // namespace lexcore
