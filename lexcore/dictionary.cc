/*
 * Gets headwords for one file set of a dictionary, going from index entry to record to decoded
 * word. An entry's top byte, not the handle's own set, names the file holding the record and so
 * picks the rule that decodes it. Record bytes pass through the handle's one scratch buffer, so
 * each loaded headword overwrites the record read before it. Calls that read files open a session
 * over the handle's kept files.
 */
#include "dictionary.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "plain_record_text.h"
#include "record_reader.h"
#include "shared_decoding_tables.h"

namespace lexcore {

Dictionary::Dictionary(DictionaryId id, std::unique_ptr<unsigned char[]> scratch)
    : id_(id), collation_(&collationFor(headwordLanguage(id))), scratch_(std::move(scratch)) {}

std::unique_ptr<Dictionary> Dictionary::create(DictionaryId id) {
  std::unique_ptr<unsigned char[]> scratch(new (std::nothrow) unsigned char[kScratchSize]);
  if (!scratch) return nullptr;
  std::unique_ptr<Dictionary> dict(new (std::nothrow) Dictionary(id, std::move(scratch)));
  if (!dict) return nullptr;
  if (!isChunkedSet(id)) {
    // Through the process's kept files: a handle made for every call (as
    // BookCore does) then reads its tables from memory.
    FileSession session(&dict->keptFiles_);
    // No status is asked for: on failure the table pointer stays null, and headwordOf() later
    // answers kNotFound for coded records of that set.
    auto load = [&](uint8_t set, std::shared_ptr<const DecodingTables>* out) {
      if (const ReadFile* file = session.file(withFileSet(id, set), FileKind::kTables, nullptr)) {
        if (auto tables = loadSharedDecodingTables(*file)) *out = std::move(tables).value();
      }
    };
    load(kMainSet, &dict->mainTables_);
    load(kUpdateSet, &dict->updateTables_);
  }
  return dict;
}

const DecodingTables* Dictionary::tablesFor(DictionaryId recordId) const {
  return usesUpdateTables(recordId) ? updateTables_.get() : mainTables_.get();
}

Result<size_t> Dictionary::headwordOf(DictionaryId recordId, const unsigned char* record, size_t length, char* out,
                                      size_t capacity) const {
  if (isChunkedSet(recordId)) {
    return plainHeadword(reinterpret_cast<const char*>(record), length, out, capacity);
  }
  const DecodingTables* tables = tablesFor(recordId);
  if (tables == nullptr) return Status(Fault::kNotFound, "decoding tables of the set are missing");
  return decodeHeadword(*tables, record, length, out, capacity);
}

Result<size_t> Dictionary::loadHeadword(FileSession& session, const IndexReader& index, uint32_t i, char* out) {
  Result<uint32_t> entry = index.entry(i);
  if (!entry) return entry.status();
  Result<size_t> length = readRecord(session, index.fileSetId(), *entry, scratch(), kScratchSize);
  if (!length) return length.status();
  // Entry 0x7F000010 in dictionary 0x00010301 gives record identifier 0x7F010301, a chunked set,
  // so the plain rule applies even when the index is the main set's.
  return headwordOf(recordIdOf(*entry, index.fileSetId()), scratch(), *length, out, kHeadwordCapacity);
}

uint32_t Dictionary::wordCount() {
  FileSession session(&keptFiles_);
  Result<IndexHeader> header = readIndexHeader(session, id_);
  return header ? header->count : 0;
}

uint32_t Dictionary::writeWordList(uint32_t first, uint32_t count, char* out, uint32_t outSize) {
  out[0] = '\0';
  if (count == 0) return 0;
  FileSession session(&keptFiles_);
  Result<IndexReader> index = IndexReader::open(session, id_);
  if (!index || first >= index->count()) return 0;
  // Clamping before adding keeps the sum from wrapping: first 5 and count 0xFFFFFFFF in an index
  // of 10 give last 10.
  uint32_t last = first + std::min(count, index->count() - first);
  uint32_t position = 0, written = 0;
  char headword[kHeadwordCapacity];
  for (uint32_t i = first; i < last; ++i) {
    Result<uint32_t> entry = index->entry(i);
    if (!entry) break;
    // A main-set word starts with byte 0x00, so the returned count, not a zero byte, tells a
    // reader where the words end. The 3 bytes kept free after a stored word leave room for these
    // two writes in the next round.
    out[position] = static_cast<char>(fileSetOf(*entry));
    out[position + 1] = '\0';
    Result<size_t> length = loadHeadword(session, *index, i, headword);
    // The word, its NUL and at least 3 free bytes after them.
    if (!length || position + 1 + *length + 1 + 3 > outSize) {
      ++position;  // the list ends after this word's file-set byte
      break;
    }
    std::memcpy(out + position + 1, headword, *length + 1);
    // With "bank" at position 0 the check asks for 1 + 4 + 1 + 3 = 9 bytes, and position moves on
    // to 6.
    position += 1 + static_cast<uint32_t>(*length) + 1;
    ++written;
  }
  out[position] = '\0';
  return written;
}

}  // namespace lexcore
