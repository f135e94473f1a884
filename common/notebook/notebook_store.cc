/*
 * Keeps one dictionary's words in a shared block sorted by word, with Age as a separate recency
 * rank. Each operation on the words starts with a Hold, which takes the mutex and refreshes
 * count_; the private helpers rely on both and take no lock themselves. Open fills a new block
 * from the file, and Save writes it back and closes the store. Since the first empty word marks
 * the end of the list, every removal closes the gap and zeroes the record it frees.
 */
#include "common/notebook_store.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <system_error>

#include <platform/file.h>
#include <platform/file_replacement.h>
#include <platform/folders.h>

#include "notebook_file.h"

namespace quibo {
namespace {

std::string blockName(uint32_t dictionaryClass) { return "wb_share_memory" + std::to_string(dictionaryClass); }
std::string lockName(uint32_t dictionaryClass) { return blockName(dictionaryClass) + "_lock"; }

}  // namespace

// Owns the class's mutex for one operation and recounts once it has it, so
// the operation sees what the other program left. ok() is false when the
// store is closed or the mutex could not be taken; the operation then does
// nothing.
class NotebookStore::Hold {
 public:
  explicit Hold(NotebookStore& store) : store_(store) {
    // A closed store has no usable block to count, so the Hold stays unowned.
    if (!store.isOpen()) return;
    owned_ = store.lock_.lock().ok();
    if (owned_) store.count_ = store.countUsed();
  }
  ~Hold() {
    // Goes by its own flag, not isOpen(), because Save closes the block while the Hold is alive.
    // lock_ must not be replaced before this runs.
    if (owned_) store_.lock_.unlock();
  }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
  bool ok() const { return owned_; }

 private:
  NotebookStore& store_;
  bool owned_ = false;
};

const char* notebookSaveFailureText(NotebookSaveResult result) {
  switch (result) {
    case NotebookSaveResult::kFileOpenError: return "File open error";
    case NotebookSaveResult::kFileWriteError: return "File write error";
    default: return nullptr;
  }
}

std::filesystem::path notebookFolder() {
  std::filesystem::path folder = platform::appDataFolder();
  for (const char* level : {"Marvolen", "Quibo", "WordNote"}) {
    folder /= level;
    (void)platform::createFolders(folder);  // a level that cannot be made shows up when the file is opened
  }
  return folder;
}

std::filesystem::path notebookFilePath(uint32_t dictionaryClass) {
  return notebookFolder() / (std::to_string(dictionaryClass) + ".wrd");
}

NotebookStore::NotebookStore() = default;

NotebookStore::~NotebookStore() { (void)Save(); }

// Returns every field to the closed state. A fileUnreadable_ left over would make the next
// dictionary's readable file be moved aside on save.
void NotebookStore::reset() {
  block_.close();
  lock_ = platform::NamedMutex();
  class_ = 0;
  count_ = 0;
  fileUnreadable_ = false;
}

bool NotebookStore::Open(uint32_t dictionaryClass) {
  reset();
  if (dictionaryClass == 0) return false;  // 0 names no dictionary
  // The lock comes before the block: whoever creates the block fills it under this lock, so a
  // second process waits here until the words are in. On every failure return the block is
  // unmapped, so the store counts as closed.
  platform::Result<platform::NamedMutex> mutex = platform::NamedMutex::create(lockName(dictionaryClass));
  if (!mutex.ok()) return false;
  lock_ = std::move(mutex).value();
  platform::NamedMutexLock held(lock_);
  if (!held.status().ok()) return false;
  platform::Result<platform::SharedMemory> block =
      platform::SharedMemory::createOrOpen(blockName(dictionaryClass), kNotebookBlockBytes);
  if (!block.ok()) return false;
  block_ = std::move(block).value();
  class_ = dictionaryClass;
  // An existing block may hold changes not yet in the file, so the file is not read again.
  if (block_.alreadyExisted()) {
    count_ = countUsed();
  } else {
    fillFromFile();
  }
  return true;
}

// Runs with the lock held and a new (zero) block: nobody else can have it yet.
void NotebookStore::fillFromFile() {
  const std::filesystem::path path = notebookFilePath(class_);
  platform::Result<platform::File> file = platform::File::open(path, platform::FileAccess::kRead);
  if (!file.ok()) {
    // No file means no words yet, and an empty one is made. Any other fault also leaves the list
    // empty, but sets the flag so that saving does not overwrite words nobody saw.
    if (file.fault() == platform::Fault::kNotFound) {
      (void)platform::File::open(path, platform::FileAccess::kOpenOrCreate);
    } else {
      fileUnreadable_ = true;
    }
    return;
  }
  // One byte more than a block tells a long file from a full one.
  std::string bytes(kNotebookBlockBytes + 1, '\0');
  platform::Result<size_t> read = file->readAt(0, bytes.data(), bytes.size());
  if (!read.ok()) {
    fileUnreadable_ = true;
    return;
  }
  bytes.resize(*read);
  // Repairs live only in the block until Save writes them.
  count_ = decodeNotebookFile(bytes, notebookCodePage(class_), block()).count;
}

NotebookSaveResult NotebookStore::Save() {
  if (class_ == 0 || !isOpen()) return NotebookSaveResult::kNotOpen;
  NotebookSaveResult result = NotebookSaveResult::kFileOpenError;
  {
    Hold hold(*this);
    if (!hold.ok()) return NotebookSaveResult::kFileOpenError;
    result = writeFile();
    // Let go of the block while the lock is held: a process opening the
    // class next either still shares this block or reads the file just written.
    if (result == NotebookSaveResult::kSaved) block_.close();
  }
  // reset() replaces lock_, so it has to wait until the Hold above has unlocked it.
  if (result == NotebookSaveResult::kSaved) reset();
  return result;
}

// Needs the lock held and count_ fresh, as it writes exactly count_ records.
NotebookSaveResult NotebookStore::writeFile() {
  const std::filesystem::path path = notebookFilePath(class_);
  platform::removeLeftoverReplacements(path);
  if (fileUnreadable_) {
    // Never replace a file we could not read: it may hold words we could not see.
    std::filesystem::path aside = path;
    aside += ".unreadable";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    // Nothing has been written and the flag stays set, so a later Save tries the rename again.
    if (error) return NotebookSaveResult::kFileWriteError;
    // Cleared before the write: if that fails, the next Save must not try to rename a file that
    // has already moved.
    fileUnreadable_ = false;
  }
  const platform::Status written = platform::replaceFileContent(path, encodeNotebookFile(block(), count_));
  if (written.ok()) return NotebookSaveResult::kSaved;
  // These two faults count as a failed write; any other is reported as a file that could not be
  // opened.
  const bool writeFailed = written.fault() == platform::Fault::kIo || written.fault() == platform::Fault::kInjected;
  return writeFailed ? NotebookSaveResult::kFileWriteError : NotebookSaveResult::kFileOpenError;
}

// The Hold's constructor does all the work.
void NotebookStore::Recount() { Hold hold(*this); }

// Stops at the first empty word, so a gap would hide every record behind it.
size_t NotebookStore::countUsed() const {
  size_t used = 0;
  while (used < kNotebookCapacity && block()[used].Word[0] != '\0') ++used;
  return used;
}

// Searches must cut the way AddWord does, or a word longer than 79 bytes would never be found
// again.
std::string_view NotebookStore::cut(std::string_view word) const {
  return cutNotebookWord(word, notebookCodePage(class_));
}

// Binary search over the used records: the first one not before `word`.
size_t NotebookStore::insertionPoint(std::string_view word) const {
  size_t low = 0;
  size_t high = count_;
  // Records before `low` sort before `word`, those from `high` on do not. Looking for "peach" in
  // "apple", "pear", "plum" tries "pear" (high = 1), then "apple" (low = 1), and gives 1.
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (compareNotebookWords(block()[middle].word(), word) < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

std::optional<size_t> NotebookStore::positionOf(std::string_view word) const {
  const size_t at = insertionPoint(word);
  // The comparison gives 0 only for identical bytes, so "apple" does not match a stored "Apple".
  if (at < count_ && block()[at].word() == word) return at;
  return std::nullopt;
}

NotebookPosition NotebookStore::Find(std::string_view word) {
  Hold hold(*this);
  if (!hold.ok()) return {};
  word = cut(word);
  if (std::optional<size_t> at = positionOf(word)) return {true, *at};
  return {false, std::min(insertionPoint(word), kNotebookCapacity - 1)};
}

bool NotebookStore::AddWord(std::string_view word, uint8_t tag) {
  Hold hold(*this);
  word = cut(word);
  if (!hold.ok() || word.empty()) return false;
  NotebookRecord* records = block();
  if (std::optional<size_t> at = positionOf(word)) {
    const uint16_t age = records[*at].Age;
    // Only words more recent than this one age by a step, which keeps the Ages a permutation:
    // adding the Age 2 word of 2, 0, 1 again gives 0, 1, 2.
    for (size_t i = 0; i < count_; ++i) {
      if (records[i].Age < age) ++records[i].Age;
    }
    NotebookRecord& record = records[*at];
    record.Age = 0;
    record.Passed = 0;
    record.Listed = 0;
    record.Tag = tag;
    record.CorrectCount = 0;
    return true;
  }
  addNewWord(word, tag);
  return true;
}

void NotebookStore::addNewWord(std::string_view word, uint8_t tag) {
  NotebookRecord* records = block();
  // Frees Age 0 for the new word. In a full store 0 ... 99 become 1 ... 100, and evicting the 100
  // leaves no gap.
  for (size_t i = 0; i < count_; ++i) ++records[i].Age;
  // Must come before the search: it can shift the insertion point, and without a free record the
  // move below would run past the block.
  if (count_ == kNotebookCapacity) evictLeastRecent();
  const size_t at = insertionPoint(word);
  std::memmove(static_cast<void*>(&records[at + 1]), &records[at], (count_ - at) * kNotebookRecordBytes);
  NotebookRecord& record = records[at];
  // Gives Age 0, no quiz progress and the NUL padding after the word in one step.
  std::memset(static_cast<void*>(&record), 0, kNotebookRecordBytes);
  std::memcpy(record.Word, word.data(), word.size());
  record.Tag = tag;
  ++count_;
}

// The least recent word is the one with the highest Age (the last of equals).
void NotebookStore::evictLeastRecent() {
  const NotebookRecord* records = block();
  size_t victim = 0;
  for (size_t i = 1; i < count_; ++i) {
    if (records[i].Age >= records[victim].Age) victim = i;
  }
  std::memmove(static_cast<void*>(block() + victim), records + victim + 1,
               (count_ - victim - 1) * kNotebookRecordBytes);
  // After the move the last record is a leftover copy, or the victim itself if it was last;
  // zeroed, it ends the list.
  std::memset(static_cast<void*>(block() + count_ - 1), 0, kNotebookRecordBytes);
  --count_;
}

// Needs position < count_. Ages above the removed one drop by a step: taking Age 1 out of 0, 3, 1,
// 2 leaves 0, 2, 1.
void NotebookStore::removeAt(size_t position) {
  NotebookRecord* records = block();
  const uint16_t age = records[position].Age;
  for (size_t i = 0; i < count_; ++i) {
    if (records[i].Age > age) --records[i].Age;
  }
  std::memmove(static_cast<void*>(&records[position]), &records[position + 1],
               (count_ - position - 1) * kNotebookRecordBytes);
  std::memset(static_cast<void*>(&records[count_ - 1]), 0, kNotebookRecordBytes);
  --count_;
}

bool NotebookStore::DeleteRecord(size_t position) {
  Hold hold(*this);
  // This refuses a position past the end, but an old one still in range deletes whatever word is
  // there now; deleteWord avoids that.
  if (!hold.ok() || position >= count_) return false;
  removeAt(position);
  return true;
}

bool NotebookStore::ReadRecord(size_t position, NotebookRecord& record) {
  Hold hold(*this);
  if (!hold.ok() || position >= count_) return false;
  record = block()[position];
  return true;
}

namespace {

// Leaves out Age and Word, on which the ranking and the sort order rest.
void copyProgress(const NotebookRecord& from, NotebookRecord& to) {
  to.Passed = from.Passed;
  to.Listed = from.Listed;
  to.Tag = from.Tag;
  to.CorrectCount = from.CorrectCount;
}

}  // namespace

bool NotebookStore::WriteRecord(size_t position, const NotebookRecord& record) {
  Hold hold(*this);
  if (!hold.ok() || position >= count_) return false;
  NotebookRecord& stored = block()[position];
  // The other program may have moved the records since the caller read this one, so the word is
  // checked before anything is written.
  if (stored.word() != cut(record.word())) return false;
  copyProgress(record, stored);
  return true;
}

std::optional<NotebookRecord> NotebookStore::readWord(std::string_view word) {
  Hold hold(*this);
  if (!hold.ok()) return std::nullopt;
  std::optional<size_t> at = positionOf(cut(word));
  if (!at) return std::nullopt;
  return block()[*at];
}

bool NotebookStore::updateWord(std::string_view word, const std::function<void(NotebookRecord&)>& change) {
  Hold hold(*this);
  if (!hold.ok()) return false;
  std::optional<size_t> at = positionOf(cut(word));
  if (!at) return false;
  // `change` works on a copy while the lock is held. Edits to Word or Age are dropped, and if it
  // throws, the block is untouched and the Hold still unlocks.
  NotebookRecord changed = block()[*at];
  change(changed);
  copyProgress(changed, block()[*at]);
  return true;
}

bool NotebookStore::deleteWord(std::string_view word) {
  Hold hold(*this);
  if (!hold.ok()) return false;
  std::optional<size_t> at = positionOf(cut(word));
  if (!at) return false;
  // Found and removed under one Hold, so the position cannot go stale in between.
  removeAt(*at);
  return true;
}

std::vector<NotebookRecord> NotebookStore::records() {
  Hold hold(*this);
  // A closed store and an empty one look the same to the caller.
  if (!hold.ok()) return {};
  return std::vector<NotebookRecord>(block(), block() + count_);
}

}  // namespace quibo
