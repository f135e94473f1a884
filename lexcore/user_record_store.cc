/*
 * Carries out the updates of a dictionary's user words and memos, where one update changes a
 * record in a data file and entries in one or two indexes. Each update first runs the matching
 * repair, then locates the headword in the sorted indexes, and only then writes. Index changes
 * load a whole IndexImage, edit it and save it; record changes go through ChunkStore. The files
 * change one after another, in an order chosen so that a stop between two steps leaves a state the
 * next repair can put right, or at worst lost space. The update methods do not acquire UpdateLock
 * themselves, so it has to be held before they are called.
 */
#include "user_record_store.h"

#include "chunk_store.h"
#include "chunk_store_platform_file.h"
#include "file_set_paths.h"
#include "index_file.h"
#include "plain_record_text.h"
#include "record_reader.h"
#include "user_record_index.h"
#include "user_record_repair.h"
#include "word_search.h"

namespace lexcore {
namespace {

// Only kIo stays an I/O fault; the others, a position past the entries included, count as damage.
// loadIndex handles kMissing before it gets here.
Status indexStatus(IndexFault fault, DictionaryId set) {
  if (fault == IndexFault::kNone) return Status();
  return Status(fault == IndexFault::kIo ? Fault::kIo : Fault::kDamaged,
                std::string(indexFaultName(fault)) + ": " + fileSetFileName(set, FileKind::kIndex));
}

Status chunkStatus(ChunkFault fault, DictionaryId set) {
  if (fault == ChunkFault::kNone) return Status();
  return Status(fault == ChunkFault::kIo ? Fault::kIo : Fault::kDamaged,
                std::string(chunkFaultName(fault)) + ": " + fileSetFileName(set, FileKind::kData));
}

std::unique_ptr<PlatformStoreFile> openForUpdate(DictionaryId set, FileKind kind) {
  return PlatformStoreFile::open(fileSetPath(set, kind), platform::FileAccess::kUpdate);
}

Status missing(DictionaryId set, FileKind kind) {
  return Status(Fault::kNotFound, "cannot open " + fileSetFileName(set, kind));
}

}  // namespace

std::optional<UpdateLock> UpdateLock::acquire(DictionaryId id) {
  // One lock per dictionary number, named after its main index, guards
  // every file set of the dictionary.
  auto lock = platform::FileLock::acquire(fileSetPath(withFileSet(id, kMainSet), FileKind::kIndex));
  if (!lock) return std::nullopt;
  return UpdateLock(std::move(lock.value()));
}

UserRecordStore::UserRecordStore(Dictionary& dict) : dict_(dict), session_(std::make_unique<FileSession>()) {}

Result<Location> UserRecordStore::locateIn(DictionaryId set, std::string_view key) {
  const std::string k(key);
  return locate(session(), dict_, set, k.c_str());
}

// A fault from `edit` returns before the save, so the file keeps its old content even if the image
// was partly changed.
Status UserRecordStore::editIndex(DictionaryId set, const std::function<IndexFault(IndexImage&)>& edit) {
  Result<IndexImage> loaded = loadIndex(set);
  if (!loaded) return loaded.status();
  if (Status s = indexStatus(edit(*loaded), set); !s.ok()) return s;
  return saveIndex(set, *loaded);
}

// Reads the record into the dictionary's shared scratch buffer, so each call overwrites what was
// there; the headword is copied to `out` to outlast the next call.
Status UserRecordStore::headwordOfEntry(DictionaryId indexSet, uint32_t entry, std::string& out) {
  unsigned char* scratch = dict_.scratch();
  Result<size_t> length = readRecord(session(), indexSet, entry, scratch, kScratchSize);
  if (!length) return length.status();
  char word[kHeadwordCapacity];
  Result<size_t> n = dict_.headwordOf(recordIdOf(entry, indexSet), scratch, *length, word, sizeof word);
  if (!n) return n.status();
  out.assign(word, *n);
  return Status();
}

// A binary search over an image in memory, which lets the repair search an index whose edits are
// not saved yet. The image must be sorted by headword. Each probe reads a record, so one
// unreadable record on the way fails the whole search. Without a match the result is the insert
// position: in three entries, a key after them all moves lo from 0 to 2 to 3, which appends.
Result<Location> UserRecordStore::locateInImage(DictionaryId indexSet, const IndexImage& index, std::string_view key) {
  const std::string k(key);
  const Collation& collation = dict_.collation();
  uint32_t lo = 0, hi = index.count();
  std::string word;
  while (lo < hi) {
    const uint32_t mid = lo + (hi - lo) / 2;
    if (Status s = headwordOfEntry(indexSet, index.entry(mid), word); !s.ok()) return s;
    const int c = collation.compare(word.c_str(), k.c_str());
    if (c == 0) return Location{mid, index.entry(mid)};
    if (c < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return Location{lo, std::nullopt};
}

Result<IndexImage> UserRecordStore::loadIndex(DictionaryId set) {
  IndexImage image;
  const IndexFault fault = IndexImage::load(fileSetPath(set, FileKind::kIndex), image);
  if (fault == IndexFault::kMissing) return missing(set, FileKind::kIndex);
  if (fault != IndexFault::kNone) return indexStatus(fault, set);
  return image;
}

Status UserRecordStore::saveIndex(DictionaryId set, const IndexImage& image) {
  return indexStatus(image.save(fileSetPath(set, FileKind::kIndex)), set);
}

Status UserRecordStore::insertEntry(DictionaryId set, uint32_t position, uint32_t entry, uint32_t size) {
  return editIndex(set, [&](IndexImage& index) { return index.insert(position, entry, size); });
}

Status UserRecordStore::removeEntry(DictionaryId set, uint32_t position) {
  return editIndex(set, [&](IndexImage& index) { return index.remove(position); });
}

Status UserRecordStore::overwriteEntry(DictionaryId set, uint32_t position, uint32_t entry, uint32_t size) {
  return editIndex(set, [&](IndexImage& index) {
    // Raised in the same edit as the overwrite, so one save carries both, and a refused overwrite
    // discards the raise too.
    index.raiseLargest(size);
    return index.overwrite(position, entry);
  });
}

Status UserRecordStore::raiseLargest(DictionaryId set, uint32_t size) {
  Result<IndexImage> loaded = loadIndex(set);
  if (!loaded) return loaded.status();
  if (size <= loaded->largest()) return Status();  // no file to replace
  loaded->raiseLargest(size);
  return saveIndex(set, *loaded);
}

Result<uint32_t> UserRecordStore::writeChunked(DictionaryId set, std::string_view text) {
  auto file = openForUpdate(set, FileKind::kData);
  if (!file) return missing(set, FileKind::kData);
  uint32_t first = 0;
  if (auto f = ChunkStore(*file).write(text, first); f != ChunkFault::kNone) return chunkStatus(f, set);
  // An entry is the set's top byte joined to the chain's offset: set 0x7F010301 with a chain at
  // 0x204 gives 0x7F000204. The offset has to stay below 0x01000000 for the two parts to remain
  // separate.
  return (set & 0xFF000000u) | first;
}

Status UserRecordStore::rewriteChunked(DictionaryId set, uint32_t entry, std::string_view text) {
  auto file = openForUpdate(set, FileKind::kData);
  if (!file) return missing(set, FileKind::kData);
  return chunkStatus(ChunkStore(*file).rewrite(entryOffset(entry), text), set);
}

Status UserRecordStore::freeChunked(DictionaryId set, uint32_t entry) {
  auto file = openForUpdate(set, FileKind::kData);
  if (!file) return missing(set, FileKind::kData);
  return chunkStatus(ChunkStore(*file).free(entryOffset(entry)), set);
}

// Opens the file for reading only, so the deletes can ask this before their first edit and stop
// while the record is still named.
Status UserRecordStore::checkFreeable(DictionaryId set, uint32_t entry) {
  auto file = PlatformStoreFile::open(fileSetPath(set, FileKind::kData), platform::FileAccess::kRead);
  if (!file) return missing(set, FileKind::kData);
  return chunkStatus(ChunkStore(*file).checkFree(entryOffset(entry)), set);
}

Result<std::string> UserRecordStore::readChunked(DictionaryId set, uint32_t entry) {
  auto file = PlatformStoreFile::open(fileSetPath(set, FileKind::kData), platform::FileAccess::kRead);
  if (!file) return missing(set, FileKind::kData);
  std::string text;
  if (auto f = ChunkStore(*file).read(entryOffset(entry), text); f != ChunkFault::kNone) return chunkStatus(f, set);
  return text;
}

Status UserRecordStore::addUserWord(std::string_view key, std::string_view content) {
  if (Status s = repairUserWords(*this); !s.ok()) return s;
  // Located after the repair, which may have moved entries; an earlier position could be wrong by
  // now.
  Result<Location> main = locateIn(mainSet(), key);
  if (!main) return main.status();
  if (main->match && fileSetOf(*main->match) != kUserWordSet)
    return Status(Fault::kInvalid, "a dictionary word cannot be redefined");
  Result<Location> user = locateIn(userSet(), key);
  if (!user) return user.status();

  std::string text(key);
  text.push_back('\n');
  text.append(content);
  // One more than the stored text: "monday" with "x" makes a text of 8 bytes and a size of 9.
  const uint32_t size = static_cast<uint32_t>(key.size() + content.size() + 2);

  uint32_t entry = 0;
  if (!user->match) {
    // The record is written before any index names it. A stop right after this leaves an unnamed
    // chain, which is lost space; a stop after the user-word index took the entry leaves a word
    // that the next repair enters into the main index.
    Result<uint32_t> written = writeChunked(userSet(), text);
    if (!written) return written.status();
    entry = *written;
    if (Status s = insertEntry(userSet(), user->position, entry, size); !s.ok()) return s;
  } else {
    entry = *user->match;
    // The user-word index sizes the buffers of user-word handles, so a
    // longer rewrite must raise it as well.
    if (Status s = raiseLargest(userSet(), size); !s.ok()) return s;
    // Rewritten only once the limit is raised: a stop in between leaves a limit that is too large,
    // which is harmless, rather than one too small for the record.
    if (Status s = rewriteChunked(userSet(), entry, text); !s.ok()) return s;
  }
  // The position found above still holds, because only the user-word files have changed since.
  if (!main->match) return insertEntry(mainSet(), main->position, entry, size);
  // Both indexes have the word but name different records; the main index is pointed at the one
  // just written.
  if (*main->match != entry) return overwriteEntry(mainSet(), main->position, entry, size);
  return raiseLargest(mainSet(), size);
}

Status UserRecordStore::deleteUserWord(uint32_t position) {
  // The caller found the word at `position`; a repair that removes an
  // entry before it moves it, so the word is followed by its entry.
  Result<uint32_t> named = readIndexEntry(session(), mainSet(), position);
  if (!named) return named.status();
  if (Status s = repairUserWords(*this); !s.ok()) return s;
  Result<uint32_t> entry = readIndexEntry(session(), mainSet(), position);
  // With "aardvark" entered twice, "monday" stands at 5; the repair drops one copy, "monday" moves
  // to 4, and position 5 holds the word after it. The read can also fail, when the index became
  // too short for the position. Both cases search for the entry itself.
  if (!entry || *entry != *named) {
    Result<IndexImage> main = loadIndex(mainSet());
    if (!main) return main.status();
    uint32_t i = 0;
    while (i < main->count() && main->entry(i) != *named) ++i;
    // The repair may have removed the very entry the caller named, for instance when the user-word
    // index no longer had it.
    if (i == main->count()) return Status(Fault::kNotFound, "the word is no longer in the main index");
    position = i;
    entry = *named;
  }
  // The repair has already been saved at this point, so even a refused delete can leave the
  // indexes changed.
  if (fileSetOf(*entry) != kUserWordSet) return Status(Fault::kInvalid, "not a user-defined word");
  Result<std::string> text = readChunked(userSet(), *entry);
  if (!text) return text.status();
  char headword[kHeadwordCapacity];
  // The user-word index is sorted by headword, so the word is taken from its record to find its
  // position there.
  if (auto h = plainHeadword(text->data(), text->size(), headword, sizeof headword); !h) return h.status();
  Result<Location> user = locateIn(userSet(), headword);
  if (!user) return user.status();
  if (!user->match) return Status(Fault::kNotFound, "user-defined word missing from its index");
  // The last check that can refuse the delete, made before anything is changed.
  if (Status s = checkFreeable(userSet(), *user->match); !s.ok()) return s;
  // A stop after this step leaves the word in the user-word index only, and the next repair enters
  // it again, which undoes the delete. A stop after the second removal leaves a chain no index
  // names. Freeing comes last so that no index names a chain that may be handed out again.
  if (Status s = removeEntry(mainSet(), position); !s.ok()) return s;
  if (Status s = removeEntry(userSet(), user->position); !s.ok()) return s;
  return freeChunked(userSet(), *user->match);
}

Status UserRecordStore::putMemo(std::string_view headword, std::string_view memo) {
  if (Status s = repairMemos(*this); !s.ok()) return s;
  Result<Location> at = locateIn(memoSet(), headword);
  if (!at) return at.status();
  std::string text(headword);
  text.push_back('\n');
  text.append(memo);
  const uint32_t size = static_cast<uint32_t>(headword.size() + memo.size() + 2);
  if (!at->match) {
    // As with user words, the record comes before its entry, so a stop in between costs only the
    // space of the chain.
    Result<uint32_t> written = writeChunked(memoSet(), text);
    if (!written) return written.status();
    return insertEntry(memoSet(), at->position, *written, size);
  }
  // The limit goes up before the longer text is stored, so the index never states less than the
  // memo needs.
  if (Status s = raiseLargest(memoSet(), size); !s.ok()) return s;
  return rewriteChunked(memoSet(), *at->match, text);
}

Status UserRecordStore::deleteMemo(std::string_view headword) {
  if (Status s = repairMemos(*this); !s.ok()) return s;
  Result<Location> at = locateIn(memoSet(), headword);
  if (!at) return at.status();
  if (!at->match) return Status(Fault::kNotFound, "the word has no memo");
  // Asked while the entry still stands, so a chain that cannot be freed leaves the memo in place.
  if (Status s = checkFreeable(memoSet(), *at->match); !s.ok()) return s;
  // The entry goes first: a chain on the free list must not stay named.
  if (Status s = removeEntry(memoSet(), at->position); !s.ok()) return s;
  return freeChunked(memoSet(), *at->match);
}

}  // namespace lexcore
