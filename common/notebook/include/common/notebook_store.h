#pragma once
// The notebook's word store, shared by WordSeek (which adds words) and
// WordBook (which lists, quizzes and deletes them).
//
// One dictionary's words live in the named shared block "wb_share_memory"
// followed by the dictionary class in decimal: 100 records of 86 bytes, the
// used ones first, sorted in the notebook's order (notebook_record.h). The
// block holds no count; the store derives it as the number of leading records
// with a word. The first process to create the block fills it from the
// dictionary's ".wrd" file in the notebook folder (application data,
// "Marvolen/Quibo/WordNote"), repairing a damaged file (notebook_file.h);
// later ones use the block as it is. Save writes the file back.
//
// Both programs change the block while both run, so every operation takes
// the class's named mutex ("wb_share_memory<class>_lock"), recounts, works
// and lets go; Open holds it while it fills a new block, so nobody sees a
// half-filled one. Records move when the other program adds or deletes a
// word: a position is only good until the next operation, so changes to a
// word the caller showed earlier go through the by-word helpers below, which
// find the record again under the lock.
//
// The block stays mapped from Open to Save (the platform maps a block for as
// long as it is held). All calls come from one thread; an operation must not
// be started from inside the function given to updateWord.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <platform/named_mutex.h>
#include <platform/shared_memory.h>

#include "common/notebook_record.h"

namespace quibo {

enum class NotebookSaveResult {
  kNotOpen,         // no dictionary open: nothing written
  kSaved,           // the file now holds the block; the store is closed
  kFileOpenError,   // the file could not be created; the store stays open
  kFileWriteError,  // writing or replacing the file failed; the old file and the store stay
};

// "File open error" or "File write error" for the two failures; null otherwise.
const char* notebookSaveFailureText(NotebookSaveResult result);

// The folder of the ".wrd" files, created (each level) when missing.
std::filesystem::path notebookFolder();
// notebookFolder()/"<class>.wrd".
std::filesystem::path notebookFilePath(uint32_t dictionaryClass);

struct NotebookPosition {
  bool found = false;
  size_t position = 0;  // the word's record, or where it would go (100 is given as 99)
};

class NotebookStore {
 public:
  NotebookStore();   // closed, nothing held
  ~NotebookStore();  // saves (a failure is lost here: call Save first to see it)
  NotebookStore(const NotebookStore&) = delete;
  NotebookStore& operator=(const NotebookStore&) = delete;

  // Opens the block of `dictionaryClass`, first letting go of any block held
  // (without saving). False when the block or its lock cannot be had.
  bool Open(uint32_t dictionaryClass);
  // Writes the block to the ".wrd" file through a temporary file renamed over
  // it, then closes the store. On failure the old file and the store stay.
  NotebookSaveResult Save();
  // Counts the used records again (another process may have changed them).
  void Recount();

  // Stores `word` (cut to 79 bytes on a character boundary) as the most
  // recent word with no quiz progress. A word already present keeps its place
  // and count; a new word in a full store replaces the least recent one.
  // False for an empty word or a closed store.
  bool AddWord(std::string_view word, uint8_t tag);
  NotebookPosition Find(std::string_view word);
  // False when closed or out of range.
  bool DeleteRecord(size_t position);
  // Copies record `position` out; false (and nothing copied) when out of range.
  bool ReadRecord(size_t position, NotebookRecord& record);
  // Writes Passed, Listed, Tag and CorrectCount of `record` into record
  // `position`, but only while that record still holds `record`'s word;
  // Age and Word are the store's own. False when nothing was written.
  bool WriteRecord(size_t position, const NotebookRecord& record);

  // Read-modify-write by word, each under one hold of the lock.
  std::optional<NotebookRecord> readWord(std::string_view word);
  // Runs `change` on the word's record and keeps its Passed, Listed, Tag and
  // CorrectCount (Word and Age stay). False when the word is not there.
  bool updateWord(std::string_view word, const std::function<void(NotebookRecord&)>& change);
  bool deleteWord(std::string_view word);
  // Every used record in block order, read under one hold of the lock.
  std::vector<NotebookRecord> records();

  // The count found by the last operation.
  size_t count() const { return count_; }
  uint32_t dictionaryClass() const { return class_; }
  bool isOpen() const { return block_.mapped(); }

 private:
  class Hold;

  void reset();
  void fillFromFile();
  NotebookRecord* block() const { return static_cast<NotebookRecord*>(block_.data()); }
  size_t countUsed() const;
  size_t insertionPoint(std::string_view word) const;
  std::optional<size_t> positionOf(std::string_view word) const;
  void addNewWord(std::string_view word, uint8_t tag);
  void evictLeastRecent();
  void removeAt(size_t position);
  NotebookSaveResult writeFile();
  std::string_view cut(std::string_view word) const;

  uint32_t class_ = 0;
  size_t count_ = 0;
  platform::SharedMemory block_;
  platform::NamedMutex lock_;
  bool fileUnreadable_ = false;  // the file exists but could not be read: kept aside on save
};

}  // namespace quibo
