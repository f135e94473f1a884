/*
 * Checks a main set by opening its index, loading its tables, and passing once over the entries to
 * find the largest offset named in each file set. Only the record at that offset is then measured
 * against its data file, which covers the records before it. The first problem found ends the
 * check and is returned with the name of the file at fault.
 */
#include "dictionary_check.h"

#include <algorithm>
#include <map>

#include "dictionary.h"
#include "file_set_paths.h"
#include "index_file.h"
#include "read_file.h"

namespace lexcore {
namespace {

Status named(const Status& status, DictionaryId set, FileKind kind) {
  return Status(status.fault(), fileSetFileName(set, kind) + ": " + status.message());
}

// The record at the largest offset an index names in set `set` lies wholly
// inside that set's data file (records do not overlap, so that one is last).
Status checkLastRecord(FileSession& session, DictionaryId set, uint32_t offset) {
  Status status;
  const ReadFile* data = session.file(set, FileKind::kData, &status);
  if (!data) return named(status, set, FileKind::kData);
  Result<uint64_t> size = data->size();
  if (!size) return named(size.status(), set, FileKind::kData);
  unsigned char header[4];
  if (!isChunkedSet(set)) {
    // A coded record is a 4-byte header, whose low 24 bits give the body length, and then the
    // body. At offset 100 with length 20 the file needs 124 bytes. The header is looked at only
    // once its read has succeeded, and 4ull makes the sum 64-bit.
    if (!data->readExactlyAt(offset, header, 4).ok() || offset + 4ull + (loadU32(header) & kEntryOffsetMask) > *size)
      return Status(Fault::kDamaged, fileSetFileName(set, FileKind::kData) + ": ends inside a record");
  } else if (offset + 256ull > *size) {
    // A chunked record must have 256 bytes in the file from its offset on; no header is read for
    // it.
    return Status(Fault::kDamaged, fileSetFileName(set, FileKind::kData) + ": ends inside a record");
  }
  return Status();
}

}  // namespace

Status checkMainSet(DictionaryId id) {
  const DictionaryId main = withFileSet(id, kMainSet);
  FileSession session;
  Result<IndexReader> index = IndexReader::open(session, main);
  if (!index) return named(index.status(), main, FileKind::kIndex);
  if (index->count() == 0)
    return Status(Fault::kDamaged, fileSetFileName(main, FileKind::kIndex) + ": holds no entries");
  auto dict = Dictionary::create(main);
  if (!dict) return Status(Fault::kNoMemory, "dictionary handle");
  if (!dict->mainTables())
    return Status(Fault::kDamaged, fileSetFileName(main, FileKind::kTables) + ": missing or unreadable");
  std::map<uint8_t, uint32_t> lastOffset;  // per file set named
  for (uint32_t i = 0; i < index->count(); ++i) {
    Result<uint32_t> entry = index->entry(i);
    if (!entry) return named(entry.status(), main, FileKind::kIndex);
    // A set seen for the first time starts at 0, so a set whose only entry has offset 0 still gets
    // into the map and has its data file checked.
    uint32_t& last = lastOffset[fileSetOf(*entry)];
    last = std::max(last, entryOffset(*entry));
  }
  uint64_t largestFile = 0;
  for (const auto& [set, offset] : lastOffset) {
    if (Status s = checkLastRecord(session, withFileSet(id, set), offset); !s.ok()) return s;
    Status ignored;
    if (const ReadFile* data = session.file(withFileSet(id, set), FileKind::kData, &ignored))
      if (Result<uint64_t> size = data->size()) largestFile = std::max(largestFile, *size);
  }
  // Every record is in one of those files, so none is longer than the largest.
  if (index->header().largestLength > largestFile)
    return Status(Fault::kDamaged,
                  fileSetFileName(main, FileKind::kIndex) + ": largest record length beyond the data files");
  return Status();
}

}  // namespace lexcore
