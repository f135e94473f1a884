// Strict positioned reads of a book file.
//
// Promise: for any bytes, the reader never reads outside the source, never
// allocates more than the source could hold, and reports damage as a kDamaged status
// naming what could not be read. An offset of 0 means "absent" and is a
// fault wherever an item is required.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "book_layout.h"
#include "byte_source.h"
#include "status.h"

namespace bookcore {

// The 512-byte header as read; no cache: every getter reads it afresh.
class BookHeader {
 public:
  explicit BookHeader(const std::array<uint8_t, layout::kHeaderSize>& bytes) : bytes_(bytes) {}
  uint32_t word(layout::HeaderField field) const;
  bool hasMagic() const;
  uint32_t kind() const { return word(layout::kHeaderKind); }

 private:
  std::array<uint8_t, layout::kHeaderSize> bytes_;
};

class BookReader {
 public:
  explicit BookReader(const ByteSource& source) : source_(source) {}

  Result<BookHeader> header() const;
  Result<uint8_t> u8(uint64_t offset, const char* what) const;
  Result<uint16_t> u16(uint64_t offset, const char* what) const;
  Result<uint32_t> u32(uint64_t offset, const char* what) const;
  // n bytes from offset; fails when any of them lies past the end.
  Result<std::vector<uint8_t>> bytes(uint64_t offset, uint64_t n, const char* what) const;
  // n consecutive u32 words from offset (a record's fixed fields).
  Result<std::vector<uint32_t>> words(uint64_t offset, uint32_t n, const char* what) const;
  // Item `index` of an array of u32 words at `offset` (which must not be 0).
  Result<uint32_t> arrayWord(uint32_t offset, uint64_t index, const char* what) const;
  // True when [offset, offset + n) lies inside the source.
  bool fits(uint64_t offset, uint64_t n) const;
  uint64_t size() const { return source_.size(); }

 private:
  const ByteSource& source_;
};

// The little-endian u32 at p.
uint32_t littleEndian32(const uint8_t* p);

// The damage status "<what>: <problem>".
Status damage(const char* what, const char* problem);

}  // namespace bookcore
