/*
 * Reads little-endian numbers and byte runs from a byte source, turning offset 0 and failed reads
 * into damage statuses that name the item. The single-number getters leave the range check to the
 * source's readAt(), while bytes() checks the range itself before it allocates. words() builds on
 * bytes(), and arrayWord() on u32().
 */
#include "book_reader.h"

#include <cstring>

namespace bookcore {

uint32_t littleEndian32(const uint8_t* p) {
  // Each byte is widened before its shift, so a top byte of 0x80 or more never reaches the sign
  // bit of an int.
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

Status damage(const char* what, const char* problem) { return damaged(std::string(what) + ": " + problem); }

uint32_t BookHeader::word(layout::HeaderField field) const { return littleEndian32(bytes_.data() + field); }

bool BookHeader::hasMagic() const { return std::memcmp(bytes_.data(), layout::kMagic, sizeof layout::kMagic) == 0; }

Result<BookHeader> BookReader::header() const {
  std::array<uint8_t, layout::kHeaderSize> bytes{};
  // Read straight from the source, because bytes() refuses offset 0 as absent.
  if (Status read = source_.readAt(0, bytes.data(), bytes.size()); !read.ok())
    return damage("book header (512 bytes)", read.message().c_str());
  return BookHeader(bytes);
}

bool BookReader::fits(uint64_t offset, uint64_t n) const {
  uint64_t total = source_.size();
  // Written as a subtraction so that a huge n cannot wrap: of 100 bytes, offset 90 with n 10 fits
  // and n 11 does not.
  return offset <= total && n <= total - offset;
}

Result<uint8_t> BookReader::u8(uint64_t offset, const char* what) const {
  uint8_t value = 0;
  if (offset == 0) return damage(what, "absent");
  if (Status read = source_.readAt(offset, &value, 1); !read.ok()) return damage(what, read.message().c_str());
  return value;
}

Result<uint16_t> BookReader::u16(uint64_t offset, const char* what) const {
  uint8_t b[2];
  if (offset == 0) return damage(what, "absent");
  if (Status read = source_.readAt(offset, b, 2); !read.ok()) return damage(what, read.message().c_str());
  return static_cast<uint16_t>(b[0] | b[1] << 8);
}

Result<uint32_t> BookReader::u32(uint64_t offset, const char* what) const {
  uint8_t b[4];
  if (offset == 0) return damage(what, "absent");
  if (Status read = source_.readAt(offset, b, 4); !read.ok()) return damage(what, read.message().c_str());
  return littleEndian32(b);
}

Result<std::vector<uint8_t>> BookReader::bytes(uint64_t offset, uint64_t n, const char* what) const {
  if (offset == 0) return damage(what, "absent");
  // Checked before allocating, so a damaged length cannot ask for gigabytes.
  if (!fits(offset, n)) return damage(what, "runs past the end of the file");
  std::vector<uint8_t> out(n);
  if (Status read = source_.readAt(offset, out.data(), n); !read.ok()) return damage(what, read.message().c_str());
  return out;
}

Result<std::vector<uint32_t>> BookReader::words(uint64_t offset, uint32_t n, const char* what) const {
  // Widened before multiplying: in 32 bits, 0x40000001 words would come to 4 bytes and pass the
  // range check.
  auto raw = bytes(offset, 4 * uint64_t(n), what);
  if (!raw) return raw.status();
  std::vector<uint32_t> out(n);
  for (uint32_t i = 0; i < n; ++i) out[i] = littleEndian32(raw->data() + 4 * i);
  return out;
}

Result<uint32_t> BookReader::arrayWord(uint32_t offset, uint64_t index, const char* what) const {
  // Tested before the index is added, since index 1 would turn offset 0 into 4, which u32()
  // accepts.
  if (offset == 0) return damage(what, "absent");
  return u32(uint64_t(offset) + 4 * index, what);
}

}  // namespace bookcore
