/*
 * Copies a record's stored bytes into the caller's buffer, still coded for plain records and as
 * readable text for chunked ones. The entry selects the file set, the session supplies its data
 * file, and the kind of set decides which of the two layouts is read. Lengths found on disk are
 * cut to the buffer's capacity before they are used for copying.
 */
#include "record_reader.h"

#include <algorithm>
#include <cstring>

namespace lexcore {
namespace {

// Tries three ways in turn: in place from the mapping, header and body in one small read, or
// header first and then the body. A header of 0x03000010 means level 3 and a body of 16 bytes.
Result<size_t> readPlainRecord(const ReadFile& file, uint32_t offset, unsigned char* buffer, size_t capacity) {
  if (const unsigned char* header = file.mappedAt(offset, kPlainRecordHeaderSize)) {
    // Only the body is copied; search probes need just its first bytes.
    size_t body = std::min<size_t>(loadU32(header) & 0x00FFFFFFu, capacity);
    // The offset is widened before adding, as a 32-bit sum would wrap near 4 GiB and point at the
    // file's start.
    const unsigned char* bytes = file.mappedAt(uint64_t{offset} + kPlainRecordHeaderSize, body);
    if (!bytes) return Status(Fault::kDamaged, "record body past the data file");
    std::memcpy(buffer, bytes, body);
    return body;
  }
  // Header and body in one read when the body fits a small stack buffer:
  // search reads twenty of these per key.
  unsigned char staged[kPlainRecordHeaderSize + 508];
  if (capacity <= sizeof staged - kPlainRecordHeaderSize) {
    Result<size_t> got = file.readAt(offset, staged, kPlainRecordHeaderSize + capacity);
    if (!got) return got.status();
    if (*got < kPlainRecordHeaderSize) return Status(Fault::kDamaged, "record header past the data file");
    size_t body = std::min<size_t>(loadU32(staged) & 0x00FFFFFFu, capacity);
    // The count is checked against the body, not the size requested: with capacity 100, a 20-byte
    // body at the end of the file yields 24 bytes and is complete.
    if (*got < kPlainRecordHeaderSize + body) return Status(Fault::kDamaged, "record body past the data file");
    std::memcpy(buffer, staged + kPlainRecordHeaderSize, body);
    return body;
  }
  unsigned char header[kPlainRecordHeaderSize];
  if (!file.readExactlyAt(offset, header, sizeof header).ok()) {
    return Status(Fault::kDamaged, "record header past the data file");
  }
  size_t body = std::min<size_t>(loadU32(header) & 0x00FFFFFFu, capacity);
  if (!file.readExactlyAt(uint64_t{offset} + kPlainRecordHeaderSize, buffer, body).ok()) {
    return Status(Fault::kDamaged, "record body past the data file");
  }
  return body;
}

// Needs a capacity of at least 1, which readRecord ensures, because one byte is kept for the final
// NUL. A text of 600 bytes in a large enough buffer takes three chunks: 248, 252 and 100 bytes.
Result<size_t> readChunkedRecord(const ReadFile& file, uint32_t offset, unsigned char* buffer, size_t capacity) {
  std::memset(buffer, 0, capacity);
  unsigned char chunk[kChunkSize];
  if (!file.readExactlyAt(offset, chunk, kChunkSize).ok()) {
    return Status(Fault::kDamaged, "chunk past the data file");
  }
  size_t wanted = std::min<size_t>(loadU32(chunk + 4), capacity - 1);
  size_t copied = std::min<size_t>(wanted, kFirstChunkTextSize);
  std::memcpy(buffer, chunk + 8, copied);
  uint32_t next = loadU32(chunk);
  // Each step copies 252 bytes, so the walk ends even on a looping chain.
  while (copied < wanted) {
    // Link 0 can only mean the end of the chain, since offset 0 holds the file's free-list head.
    if (next == 0) return Status(Fault::kDamaged, "chunk chain ends before its text length");
    if (!file.readExactlyAt(next, chunk, kChunkSize).ok()) {
      return Status(Fault::kDamaged, "chunk past the data file");
    }
    size_t part = std::min<size_t>(wanted - copied, kChunkDataSize);
    std::memcpy(buffer + copied, chunk + 4, part);
    copied += part;
    next = loadU32(chunk);
  }
  return copied;
}

}  // namespace

// On failure the buffer may already hold part of a chunked text, so its content counts only when a
// size is returned.
Result<size_t> readRecord(FileSession& session, DictionaryId dict, uint32_t entry, unsigned char* buffer,
                          size_t capacity) {
  if (buffer == nullptr || capacity == 0) return Status(Fault::kInvalid, "no record buffer");
  DictionaryId recordId = recordIdOf(entry, dict);
  Status status;
  const ReadFile* file = session.file(recordId, FileKind::kData, &status);
  if (!file) return status;
  if (isChunkedSet(recordId)) return readChunkedRecord(*file, entryOffset(entry), buffer, capacity);
  return readPlainRecord(*file, entryOffset(entry), buffer, capacity);
}

uint8_t recordLevel(FileSession& session, DictionaryId dict, uint32_t entry) {
  DictionaryId recordId = recordIdOf(entry, dict);
  if (isChunkedSet(recordId)) return 0;
  Status status;
  const ReadFile* file = session.file(recordId, FileKind::kData, &status);
  unsigned char header[kPlainRecordHeaderSize];
  if (!file || !file->readExactlyAt(entryOffset(entry), header, sizeof header).ok()) return 0;
  // The header is little-endian, so bits 24-31 are its fourth byte. A stored level of 0 looks the
  // same as a failed read.
  return header[3];
}

}  // namespace lexcore
