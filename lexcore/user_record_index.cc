/*
 * Edits the entry list of an index file in place through a StoreFile. Each edit starts with
 * header(), which proves that the counted entries are in the file, so a position need only be
 * checked against the count. Entries shift through moveBlock, and the writes are ordered so that a
 * stop between two of them can repeat an entry but not lose one that should stay.
 */
#include "user_record_index.h"

#include <algorithm>

namespace lexcore {

const char* indexFaultName(IndexFault fault) {
  switch (fault) {
    case IndexFault::kNone: return "no fault";
    case IndexFault::kIo: return "index read or write failed";
    case IndexFault::kTooShort: return "index file shorter than its entry count";
    case IndexFault::kBadPosition: return "index position past the entries";
    case IndexFault::kFull: return "index entry count would overflow";
  }
  return "unknown index fault";
}

IndexFault IndexEditor::header(uint32_t& count, uint32_t& largest) {
  const auto size = file_.size();
  if (!size) return IndexFault::kIo;
  if (*size < kHeaderBytes) return IndexFault::kTooShort;
  const auto n = file_.readU32(0), big = file_.readU32(4);
  if (!n || !big) return IndexFault::kIo;
  // The product is taken in 64 bits: in 32, a count of 0x40000000 would wrap to 0 and pass. Bytes
  // past the last entry are accepted, since remove leaves some behind.
  if (kHeaderBytes + 4ull * *n > *size) return IndexFault::kTooShort;
  count = *n;
  largest = *big;
  return IndexFault::kNone;
}

IndexFault IndexEditor::entry(uint32_t position, uint32_t& entry) {
  uint32_t count = 0, largest = 0;
  if (auto f = header(count, largest); f != IndexFault::kNone) return f;
  if (position >= count) return IndexFault::kBadPosition;
  const auto e = file_.readU32(kHeaderBytes + 4ull * position);
  if (!e) return IndexFault::kIo;
  entry = *e;
  return IndexFault::kNone;
}

// count must not exceed kBlockEntries, the size of block_. The whole block is read before it is
// written, so the two ranges may overlap.
IndexFault IndexEditor::moveBlock(uint32_t from, uint32_t to, uint32_t count) {
  block_.resize(4ull * kBlockEntries);
  if (!file_.readAt(kHeaderBytes + 4ull * from, block_.data(), 4ull * count)) return IndexFault::kIo;
  if (!file_.writeAt(kHeaderBytes + 4ull * to, block_.data(), 4ull * count)) return IndexFault::kIo;
  return IndexFault::kNone;
}

IndexFault IndexEditor::insert(uint32_t position, uint32_t entry, uint32_t size) {
  uint32_t count = 0, largest = 0;
  if (auto f = header(count, largest); f != IndexFault::kNone) return f;
  if (position > count) return IndexFault::kBadPosition;
  if (count == UINT32_MAX) return IndexFault::kFull;
  if (size > largest && !file_.writeU32(4, size)) return IndexFault::kIo;
  if (position < count) {
    // The last entry is copied past the end before the count grows, so an
    // interrupted insert never drops an entry out of the counted range.
    if (auto f = moveBlock(count - 1, count, 1); f != IndexFault::kNone) return f;
    if (!file_.writeU32(0, count + 1)) return IndexFault::kIo;
    // With 40000 entries and position 3, end goes 39999, 23615, 7231, 3. The last entry of each
    // block lands on slot end, whose own entry was copied in the step before.
    for (uint32_t end = count - 1; end > position;) {
      const uint32_t begin = std::max(position, end > kBlockEntries ? end - kBlockEntries : 0u);
      if (auto f = moveBlock(begin, begin + 1, end - begin); f != IndexFault::kNone) return f;
      end = begin;
    }
    return file_.writeU32(kHeaderBytes + 4ull * position, entry) ? IndexFault::kNone : IndexFault::kIo;
  }
  // An appended entry counts only after the next write, so a failure before that leaves the old
  // list.
  if (!file_.writeU32(kHeaderBytes + 4ull * position, entry)) return IndexFault::kIo;
  return file_.writeU32(0, count + 1) ? IndexFault::kNone : IndexFault::kIo;
}

IndexFault IndexEditor::remove(uint32_t position) {
  uint32_t count = 0, largest = 0;
  if (auto f = header(count, largest); f != IndexFault::kNone) return f;
  if (position >= count) return IndexFault::kBadPosition;
  // Removing position 1 of 5 moves entries 2 to 4 down to 1 to 3, then the count becomes 4. The
  // last slot keeps its old value outside the count, and the largest length is not lowered.
  for (uint32_t begin = position + 1; begin < count;) {
    const uint32_t n = std::min(kBlockEntries, count - begin);
    if (auto f = moveBlock(begin, begin - 1, n); f != IndexFault::kNone) return f;
    begin += n;
  }
  return file_.writeU32(0, count - 1) ? IndexFault::kNone : IndexFault::kIo;
}

IndexFault IndexEditor::overwrite(uint32_t position, uint32_t entry) {
  uint32_t count = 0, largest = 0;
  if (auto f = header(count, largest); f != IndexFault::kNone) return f;
  if (position >= count) return IndexFault::kBadPosition;
  return file_.writeU32(kHeaderBytes + 4ull * position, entry) ? IndexFault::kNone
                                                                : IndexFault::kIo;
}

IndexFault IndexEditor::raiseLargest(uint32_t size) {
  uint32_t count = 0, largest = 0;
  if (auto f = header(count, largest); f != IndexFault::kNone) return f;
  if (size <= largest) return IndexFault::kNone;
  return file_.writeU32(4, size) ? IndexFault::kNone : IndexFault::kIo;
}

}  // namespace lexcore
