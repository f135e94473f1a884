/*
 * Reads the index of a file set through a session: open checks the header against the file's real
 * size, and entry then reads one value at a time from disk. The two free functions each open a
 * reader for a single answer, so every call to them repeats the header checks.
 */
#include "index_file.h"

namespace lexcore {

Result<IndexReader> IndexReader::open(FileSession& session, DictionaryId fileSetId) {
  Status status;
  const ReadFile* file = session.file(fileSetId, FileKind::kIndex, &status);
  if (!file) return status;
  unsigned char bytes[kIndexHeaderSize];
  if (Status read = file->readExactlyAt(0, bytes, sizeof bytes); !read.ok()) {
    return Status(Fault::kDamaged, "index header is truncated");
  }
  const IndexHeader header{loadU32(bytes), loadU32(bytes + 4)};
  // A count the file cannot hold is damage, never a size to trust.
  Result<uint64_t> size = file->size();
  if (!size) return size.status();
  // The sum is taken in 64 bits: a count of 0x40000000 times 4 would wrap to 0 in 32 bits and
  // pass. Bytes after the last entry are accepted.
  if (kIndexHeaderSize + uint64_t{4} * header.count > *size)
    return Status(Fault::kDamaged,
                  "index entry count runs past the end of " + fileSetFileName(fileSetId, FileKind::kIndex));
  return IndexReader(file, fileSetId, header);
}

Result<uint32_t> IndexReader::entry(uint32_t i) const {
  if (i >= header_.count) return Status(Fault::kNotFound, "index entry past the entry count");
  unsigned char bytes[4];
  // Entry 3 lies at byte 8 + 4 * 3 = 20. The size was checked at open, but the file may have been
  // cut since.
  if (Status read = file_->readExactlyAt(kIndexHeaderSize + uint64_t{4} * i, bytes, 4); !read.ok()) {
    return Status(Fault::kDamaged, "index file ends before its entry count");
  }
  return loadU32(bytes);
}

Result<IndexHeader> readIndexHeader(FileSession& session, DictionaryId fileSetId) {
  Result<IndexReader> reader = IndexReader::open(session, fileSetId);
  if (!reader) return reader.status();
  return reader->header();
}

Result<uint32_t> readIndexEntry(FileSession& session, DictionaryId fileSetId, uint32_t i) {
  Result<IndexReader> reader = IndexReader::open(session, fileSetId);
  if (!reader) return reader.status();
  return reader->entry(i);
}

}  // namespace lexcore
