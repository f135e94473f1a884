// The index file (".idx") of a file set. Little-endian:
//   u32 entry count N, u32 largest record length, then N u32 entries
//   (bits 24-31 file-set byte, bits 0-23 record offset in that set's .dat).
// Entries are sorted by headword in the collation of the headword language.
#pragma once

#include <cstdint>

#include "dictionary_id.h"
#include "read_file.h"
#include "status.h"

namespace lexcore {

constexpr uint32_t kIndexHeaderSize = 8;

struct IndexHeader {
  uint32_t count = 0;
  uint32_t largestLength = 0;  // sizes record buffers; only ever raised
};

// The header of the index of `fileSetId`. Fails when the file is missing,
// shorter than the header, or too short for the entry count it states
// (kDamaged). The largest record length is as stored: callers that size
// buffers by it bound it by the data files (WordHandle::prepare).
Result<IndexHeader> readIndexHeader(FileSession& session, DictionaryId fileSetId);

// Entry i of the index of `fileSetId`; fails when i >= N or the file ends
// before the entry.
Result<uint32_t> readIndexEntry(FileSession& session, DictionaryId fileSetId, uint32_t i);

// An index whose header was read once, for calls that read many entries.
// Entries past the header's count are refused.
class IndexReader {
 public:
  static Result<IndexReader> open(FileSession& session, DictionaryId fileSetId);

  const IndexHeader& header() const { return header_; }
  uint32_t count() const { return header_.count; }
  DictionaryId fileSetId() const { return fileSetId_; }
  Result<uint32_t> entry(uint32_t i) const;

 private:
  IndexReader(const ReadFile* file, DictionaryId fileSetId, IndexHeader header)
      : file_(file), fileSetId_(fileSetId), header_(header) {}
  const ReadFile* file_;
  DictionaryId fileSetId_;
  IndexHeader header_;
};

}  // namespace lexcore
