// Editing an index file (".idx") in place: insert, remove and overwrite
// entries, raise the largest record length.
//
// Layout: u32 entry count N, u32 largest record length, then N u32 entries.
// Entries move in blocks of at most 16384 (64 KB), from the end for an
// insert and from the front for a removal, and the count is written last.
// (The device moved 1024 at a time through a 4 KB buffer; the bytes on disk
// are the same, with a sixteenth of the calls.) A failure part-way therefore leaves the old count over entries that
// all still name valid records (one may appear twice); no entry ever names
// something that was not a record.
#pragma once

#include <cstdint>
#include <vector>

#include "chunk_store_file.h"

namespace lexcore {

enum class IndexFault {
  kNone,
  kIo,          // a read or write failed
  kTooShort,    // the file is shorter than its header or its entries
  kBadPosition, // the position is past the entries
  kFull,        // the count would overflow
};

const char* indexFaultName(IndexFault fault);

class IndexEditor {
 public:
  static constexpr uint32_t kHeaderBytes = 8;
  static constexpr uint32_t kBlockEntries = 16384;

  explicit IndexEditor(StoreFile& file) : file_(file) {}

  // Reads the header and checks that the file holds all N entries.
  IndexFault header(uint32_t& count, uint32_t& largest);
  IndexFault entry(uint32_t position, uint32_t& entry);

  // Inserts `entry` at `position` (0..N), raising the largest length to `size`.
  IndexFault insert(uint32_t position, uint32_t entry, uint32_t size);
  IndexFault remove(uint32_t position);
  IndexFault overwrite(uint32_t position, uint32_t entry);
  IndexFault raiseLargest(uint32_t size);

 private:
  IndexFault moveBlock(uint32_t from, uint32_t to, uint32_t count);
  StoreFile& file_;
  std::vector<unsigned char> block_;
};

}  // namespace lexcore
