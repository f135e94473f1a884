#include "bmp_image.h"

#include <algorithm>
#include <limits>

namespace platform::gui {
namespace {

constexpr int kMaxSide = 8192;

std::uint32_t u32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t u16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

BmpResult fail(std::string why) {
  BmpResult r;
  r.error = "bitmap reader: " + std::move(why);
  return r;
}

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

// What the two header forms say about the image.
struct DibHeader {
  std::uint32_t size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative: rows are top-down
  int bits = 0;
  std::uint32_t compression = 0;
  std::uint32_t colors_used = 0;
  std::size_t palette_entry = 4;  // bytes per colour entry
};

// The 12-byte core header (16-bit sizes, 3-byte colours) or the 40-byte
// (or longer) information header; empty text on success.
std::string read_header(const std::uint8_t* data, std::size_t size, DibHeader& h) {
  if (size < 4) return "info header is truncated";
  h.size = u32(data);
  if (h.size == kCoreHeaderSize) {
    if (size < kCoreHeaderSize) return "core header is truncated";
    h.width = u16(data + 4);
    h.height = u16(data + 6);
    h.bits = u16(data + 10);
    h.palette_entry = 3;
    if (h.bits == 32) return "unsupported bits per pixel";
    return "";
  }
  if (size < kInfoHeaderSize) return "info header is truncated";
  if (h.size < kInfoHeaderSize || h.size > size) return "info header size is wrong";
  h.width = std::int32_t(u32(data + 4));
  h.height = std::int32_t(u32(data + 8));
  h.bits = u16(data + 14);
  h.compression = u32(data + 16);
  h.colors_used = u32(data + 32);
  return "";
}

// Reads the header, palette and rows; pixels_at, when not zero, is the
// offset of the rows from data (the file form says where they are).
BmpResult read_info(const std::uint8_t* data, std::size_t size, std::size_t pixels_at) {
  DibHeader h;
  if (std::string why = read_header(data, size, h); !why.empty()) return fail(why);
  std::int32_t width = h.width;
  std::int32_t height = h.height;
  int bits = h.bits;
  std::uint32_t compression = h.compression;
  bool top_down = height < 0;
  if (height == std::numeric_limits<std::int32_t>::min()) return fail("height is out of range");
  if (top_down) height = -height;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return fail("size is out of range");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return fail("unsupported bits per pixel");
  if (compression != 0 && !(compression == 3 && bits == 32)) return fail("compressed images are not supported");

  std::size_t palette_at = h.size;
  if (compression == 3 && h.size == kInfoHeaderSize) palette_at += 12;  // the three masks
  std::size_t palette_count = 0;
  if (bits <= 8) {
    std::size_t max_colors = std::size_t(1) << bits;
    // A used-colour count beyond what the depth can index is capped: the
    // pixels never name the extra entries.
    palette_count = h.colors_used == 0 ? max_colors : std::min<std::size_t>(h.colors_used, max_colors);
  }
  std::size_t palette_bytes = palette_count * h.palette_entry;
  if (palette_at > size || palette_bytes > size - palette_at) return fail("palette is truncated");
  std::size_t rows_at = pixels_at ? pixels_at : palette_at + palette_bytes;
  std::size_t stride = ((std::size_t(width) * std::size_t(bits) + 31) / 32) * 4;
  if (rows_at > size || stride * std::size_t(height) > size - rows_at) return fail("pixel rows are truncated");

  auto palette = [&](std::size_t i) -> std::uint32_t {
    if (i >= palette_count) return 0;
    const std::uint8_t* q = data + palette_at + i * h.palette_entry;
    return std::uint32_t(q[2]) << 16 | std::uint32_t(q[1]) << 8 | q[0];
  };
  bool mono = bits == 1;
  if (mono) {
    // A two-colour image is monochrome only when its palette is black and white.
    std::uint32_t a = palette(0), b = palette(1);
    mono = (a == 0 || a == 0xFFFFFF) && (b == 0 || b == 0xFFFFFF);
  }
  BmpResult r;
  r.bits_per_pixel = bits;
  r.surface = std::make_unique<Surface>(width, height, mono);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* src = data + rows_at + stride * std::size_t(top_down ? y : height - 1 - y);
    std::uint32_t* dst = r.surface->row(y);
    for (int x = 0; x < width; ++x) {
      switch (bits) {
        case 1: dst[x] = palette((src[x / 8] >> (7 - x % 8)) & 1); break;
        case 4: dst[x] = palette((src[x / 2] >> (x % 2 ? 0 : 4)) & 0xF); break;
        case 8: dst[x] = palette(src[x]); break;
        case 24: dst[x] = std::uint32_t(src[3 * x + 2]) << 16 | std::uint32_t(src[3 * x + 1]) << 8 | src[3 * x]; break;
        case 32: dst[x] = u32(src + 4 * x) & 0xFFFFFF; break;
      }
    }
  }
  return r;
}

}  // namespace

BmpResult read_bmp_file(const std::uint8_t* data, std::size_t size) {
  if (size < 14 || data[0] != 'B' || data[1] != 'M') return fail("not a bitmap file (no \"BM\")");
  std::uint32_t offset = u32(data + 10);
  if (offset < 14 + kCoreHeaderSize || offset > size) return fail("pixel offset points outside the file");
  return read_info(data + 14, size - 14, offset - 14);
}

BmpResult read_dib(const std::uint8_t* data, std::size_t size) { return read_info(data, size, 0); }

}  // namespace platform::gui
