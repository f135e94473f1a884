/*
 * Moves user-defined words and memos between a dictionary's record store and an owner-word file.
 * Export reads both chunked sets into entries, builds the bytes in memory and only then opens the
 * file. Import parses the whole file, takes the update lock, repairs the indexes and then stores
 * entry by entry. That order matters because an entry is placed by a lookup in the main index.
 */
#include "owner_word_transfer.h"

#include <filesystem>

#include "chunk_store_platform_file.h"
#include "dictionary.h"
#include "file_set_paths.h"
#include "owner_word_file.h"
#include "owner_word_text.h"
#include "plain_record_text.h"
#include "platform/code_page.h"
#include "platform/file.h"
#include "user_record_index.h"
#include "user_record_repair.h"
#include "user_record_store.h"

namespace lexcore {
namespace {

// The entries of one chunked set, converted for export.
Status collect(UserRecordStore& store, DictionaryId set, bool memo, std::vector<OwnerWordEntry>& out) {
  Result<IndexImage> index = store.loadIndex(set);
  if (!index) return index.status();
  for (uint32_t i = 0; i < index->count(); ++i) {
    Result<std::string> text = store.readChunked(set, index->entry(i));
    if (!text) return text.status();
    OwnerWordEntry converted;
    converted.memo = memo;
    char headword[kOwnerWordMaxField];
    // The headword is read into a fixed buffer of 132 bytes. When that fails the entry is kept as
    // an empty one, so one such record does not end the export.
    if (auto h = plainHeadword(text->data(), text->size(), headword, sizeof headword)) {
      converted.word.assign(headword, *h);
      const size_t lf = text->find('\n');
      converted.text =
          exportEntryText(std::string_view(*text).substr(lf + 1), converted.word, store.dictionary().id(), memo);
    } else {
      converted.empty = true;
    }
    out.push_back(std::move(converted));
  }
  return Status();
}

// What a user word's headword can be: a record keeps it as its first line,
// and handles read it back into kHeadwordCapacity bytes.
bool storableWord(std::string_view word) {
  // The parser admits a word field of 132 bytes, which holds an English headword of 128 besides
  // its three NULs and 0xB8, so a well-formed file can still carry a word too long for a record.
  return !word.empty() && word.size() < kHeadwordCapacity && word.find_first_of("\r\n") == std::string_view::npos;
}

// The lookup decides where the entry goes, not `entry.memo`, which only steers the text
// conversion: a memo whose word this dictionary lacks becomes a user word, and a user word found
// among the dictionary's own becomes a memo.
Status importEntry(UserRecordStore& store, const OwnerWordEntry& entry) {
  if (entry.empty) return Status();
  if (!storableWord(entry.word)) return Status(Fault::kInvalid, "owner-word entry names no storable word");
  const std::string stored = importEntryText(entry.text, store.dictionary().id(), entry.memo);
  Result<Location> main = store.locateIn(store.mainSet(), entry.word);
  if (!main) return main.status();
  if (!main->match) return store.addUserWord(entry.word, stored);
  // The main index also lists user-defined words, so a match has to be told apart by its file set.
  if (fileSetOf(*main->match) == kUserWordSet) return Status();  // the user's own word wins
  return store.putMemo(entry.word, stored);
}

}  // namespace

Status exportOwnerWords(DictionaryId id, const std::u16string& path) {
  if (fileSetOf(id) != kMainSet) return Status(Fault::kInvalid, "not a main-set identifier");
  auto dict = Dictionary::create(id);
  if (!dict) return Status(Fault::kNoMemory, "dictionary handle");
  UserRecordStore store(*dict);
  std::vector<OwnerWordEntry> words, memos;
  if (Status s = collect(store, store.userSet(), false, words); !s.ok()) return s;
  if (Status s = collect(store, store.memoSet(), true, memos); !s.ok()) return s;
  const std::string bytes = buildOwnerWordFile(id, words, memos, headwordLanguage(id) == kEnglish);
  auto file = platform::File::open(std::filesystem::path(platform::utf8FromUtf16(path)),
                                   platform::FileAccess::kCreateOrTruncate);
  if (!file) return Status(Fault::kIo, "cannot create the owner-word file");
  if (!file->write(bytes.data(), bytes.size()).ok()) return Status(Fault::kIo, "cannot write the owner-word file");
  return Status();
}

Status importOwnerWords(DictionaryId id, const std::u16string& path) {
  auto bytes = platform::readWholeFile(std::filesystem::path(platform::utf8FromUtf16(path)));
  if (!bytes) return Status(Fault::kNotFound, "cannot read the owner-word file");
  OwnerWordSection section;
  if (auto f = parseOwnerWordFile(*bytes, id, section); f != OwnerWordFault::kNone)
    return Status(Fault::kDamaged, ownerWordFaultName(f));
  // The parser compares just the low 24 bits, so `id` may arrive with another top byte; the handle
  // is made for the main set in any case.
  auto dict = Dictionary::create(withFileSet(id, kMainSet));
  if (!dict) return Status(Fault::kNoMemory, "dictionary handle");
  auto lock = UpdateLock::acquire(id);
  if (!lock) return Status(Fault::kIo, "cannot lock the dictionary");
  UserRecordStore store(*dict);
  // Each entry is placed by what the indexes hold, so they are put right first.
  if (Status s = repairUserWords(store); !s.ok()) return s;
  for (const OwnerWordEntry& entry : section.entries)
    if (Status s = importEntry(store, entry); !s.ok()) return s;
  return Status();
}

}  // namespace lexcore
