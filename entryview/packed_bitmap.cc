/*
 * Checks a bitmap file held in memory and rebuilds it as one block with a uniform 40-byte header.
 * readHeader reduces both header forms to the same few fields; packBitmapFile then bounds the
 * sides and depth, works out where table and rows lie, and copies them only after each range has
 * been checked against the file's length. Any failed check gives an empty optional.
 */
#include "packed_bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "byte_fields.h"

namespace entryview {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Writes the low byte first, the order bitmap headers use, whatever the byte order of the machine.
void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
void put16(std::string& out, std::uint16_t v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char(v >> 8));
}

struct Header {
  std::uint32_t size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  int bits = 0;
  std::uint32_t coloursUsed = 0;
  std::size_t entryBytes = 4;
};

std::optional<Header> readHeader(std::string_view file) {
  Header h;
  if (file.size() < kFileHeaderSize + kCoreHeaderSize) return std::nullopt;
  h.size = readU32(file, kFileHeaderSize);
  // The core header has 16-bit sides and no used-colour field, so coloursUsed stays 0 and the
  // table later counts as full for the depth.
  if (h.size == kCoreHeaderSize) {
    h.width = readU16(file, 18);
    h.height = readU16(file, 20);
    h.bits = readU16(file, 24);
    h.entryBytes = 3;
    return h;
  }
  if (h.size < kInfoHeaderSize || file.size() < kFileHeaderSize + kInfoHeaderSize ||
      h.size > file.size() - kFileHeaderSize)
    return std::nullopt;
  if (readU32(file, 30) != 0) return std::nullopt;  // compressed
  h.width = std::int32_t(readU32(file, 18));
  h.height = std::int32_t(readU32(file, 22));
  h.bits = readU16(file, 28);
  h.coloursUsed = readU32(file, 46);
  return h;
}

}  // namespace

std::optional<std::string> packBitmapFile(std::string_view file) {
  if (file.size() < 2 || file.substr(0, 2) != "BM") return std::nullopt;
  const std::optional<Header> header = readHeader(file);
  if (!header) return std::nullopt;
  const Header& h = *header;
  // Widened before abs because the lowest 32-bit value has no positive counterpart. A negative
  // height marks rows stored top down; its sign is kept in the packed header.
  const std::int64_t height = std::abs(std::int64_t(h.height));
  if (h.width <= 0 || height == 0 || h.width > kMaxPackedSide || height > kMaxPackedSide) return std::nullopt;
  if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32) return std::nullopt;

  std::size_t colours = 0;
  if (h.bits <= 8) {
    const std::size_t full = std::size_t(1) << h.bits;
    colours = h.coloursUsed == 0 ? full : std::min<std::size_t>(h.coloursUsed, full);
  }
  const std::size_t tableAt = kFileHeaderSize + h.size;
  const std::size_t tableBytes = colours * h.entryBytes;
  // Rounds a row up to whole 32-bit units: 13 pixels of 4 bits are 52 bits, (52 + 31) / 32 = 2
  // units, so 8 bytes.
  const std::size_t stride = (std::size_t(h.width) * std::size_t(h.bits) + 31) / 32 * 4;
  const std::size_t imageSize = stride * std::size_t(height);
  // Compared by subtraction, so a large header size cannot overflow a sum. This also guarantees
  // that the fallback row position below lies within the file.
  if (tableAt > file.size() || tableBytes > file.size() - tableAt) return std::nullopt;
  // Rows start where the file header says, unless that points into the table.
  std::size_t pixelsAt = readU32(file, 10);
  if (pixelsAt < tableAt + tableBytes || pixelsAt > file.size()) pixelsAt = tableAt + tableBytes;
  if (imageSize > file.size() - pixelsAt) return std::nullopt;

  std::string packed;
  packed.reserve(kInfoHeaderSize + colours * 4 + imageSize);
  put32(packed, kInfoHeaderSize);
  put32(packed, std::uint32_t(h.width));
  put32(packed, std::uint32_t(h.height));
  put16(packed, 1);
  put16(packed, std::uint16_t(h.bits));
  put32(packed, 0);
  put32(packed, std::uint32_t(imageSize));
  put32(packed, 0);
  put32(packed, 0);
  put32(packed, std::uint32_t(colours));
  put32(packed, std::uint32_t(colours));
  for (std::size_t i = 0; i < colours; ++i) {
    packed.append(file.substr(tableAt + i * h.entryBytes, 3));
    // Four-byte entries keep their last byte; three-byte entries get a zero there.
    packed.push_back(h.entryBytes == 4 ? file[tableAt + i * 4 + 3] : '\0');
  }
  packed.append(file.substr(pixelsAt, imageSize));
  return packed;
}

}  // namespace entryview
