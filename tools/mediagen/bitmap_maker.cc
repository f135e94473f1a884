/*
 * Builds a Windows bitmap in memory, showing a drawn scene of sun, sky and ground. makeBitmap asks
 * landscapeColour for each pixel; up to 8 bits it stores the index of the nearest palette colour,
 * at 24 bits the colour itself. Rows and palette are finished before the headers, which state
 * their sizes. Some fields of the spec go into the headers without touching the pixels, so a file
 * can state things that differ from what it holds.
 */
#include "bitmap_maker.h"

#include <algorithm>
#include <vector>

namespace mediagen {
namespace {

// Low byte first, so a colour 0xRRGGBB comes out as blue, green, red, zero: the order of a palette
// entry.
void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
void put16(std::string& out, std::uint16_t v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char(v >> 8));
}

// The palette of a depth: black and white, the 16 standard colours, or a
// 6 x 6 x 6 cube followed by greys.
std::vector<std::uint32_t> paletteOf(int bits) {
  if (bits == 1) return {0x000000, 0xFFFFFF};
  if (bits == 4)
    return {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
            0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  std::vector<std::uint32_t> palette;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        palette.push_back(std::uint32_t(r * 51) << 16 | std::uint32_t(g * 51) << 8 | std::uint32_t(b * 51));
  // The cube gives 216 colours; 40 greys from 0 to 39 * 6 = 234 fill up the 256.
  for (int i = 0; palette.size() < 256; ++i) palette.push_back(std::uint32_t(i * 6) * 0x010101u);
  return palette;
}

// Squared distance; no root is needed to compare.
int distance(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int delta = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
    d += delta * delta;
  }
  return d;
}

// A tie keeps the lower index: black is 0, not its repeat at 216.
int nearest(const std::vector<std::uint32_t>& palette, std::uint32_t colour) {
  int best = 0;
  for (int i = 1; i < int(palette.size()); ++i)
    if (distance(palette[std::size_t(i)], colour) < distance(palette[std::size_t(best)], colour)) best = i;
  return best;
}

}  // namespace

std::uint32_t landscapeColour(int x, int y, int width, int height) {
  const int sunX = width * 3 / 4, sunY = height / 4, sunR = std::max(2, height / 6);
  if ((x - sunX) * (x - sunX) + (y - sunY) * (y - sunY) <= sunR * sunR) return 0xFFD800;
  // The edge steps by 0 to 2 rows across the width.
  const int ground = height * 2 / 3 + (x * 5 / std::max(1, width)) % 3;
  if (y >= ground) return (x / 4 + y / 4) % 2 ? 0x2E8B22 : 0x3CA030;
  const int blue = 255 - 100 * y / std::max(1, height);
  return std::uint32_t(120) << 16 | std::uint32_t(170) << 8 | std::uint32_t(blue);
}

std::string makeBitmap(const BitmapSpec& spec) {
  const std::vector<std::uint32_t> palette = spec.bits <= 8 ? paletteOf(spec.bits) : std::vector<std::uint32_t>{};
  // Rows are padded to 4 bytes: 10 pixels of 4 bits make 40 bits, hence 8 bytes.
  const std::size_t stride = ((std::size_t(spec.width) * std::size_t(spec.bits) + 31) / 32) * 4;
  std::string rows(stride * std::size_t(spec.height), '\0');
  for (int y = 0; y < spec.height; ++y) {
    char* row = rows.data() + stride * std::size_t(spec.height - 1 - y);  // bottom-up
    for (int x = 0; x < spec.width; ++x) {
      const std::uint32_t colour = landscapeColour(x, y, spec.width, spec.height);
      if (spec.bits == 24) {
        row[3 * x] = char(colour & 0xFF);
        row[3 * x + 1] = char((colour >> 8) & 0xFF);
        row[3 * x + 2] = char((colour >> 16) & 0xFF);
        continue;
      }
      const int index = nearest(palette, colour);
      const int perByte = 8 / spec.bits;
      // The leftmost pixel takes the highest bits: at 4 bits, shift 4 and then 0.
      const int shift = 8 - spec.bits * (x % perByte + 1);
      row[x / perByte] = char(row[x / perByte] | index << shift);
    }
  }
  std::string table;
  for (std::uint32_t colour : palette) {
    put32(table, colour);
    // Palette entries under the 12-byte header have three bytes, so the zero is dropped.
    if (spec.coreHeader) table.pop_back();
  }
  const std::uint32_t header = spec.coreHeader ? 12 : 40;
  const std::uint32_t pixelsAt = 14 + header + std::uint32_t(table.size());
  std::string out = "BM";
  put32(out, pixelsAt + std::uint32_t(rows.size()));
  put32(out, 0);
  put32(out, pixelsAt);
  put32(out, header);
  if (spec.coreHeader) {
    put16(out, std::uint16_t(spec.width));
    put16(out, std::uint16_t(spec.height));
    put16(out, 1);
    put16(out, std::uint16_t(spec.bits));
  } else {
    put32(out, std::uint32_t(spec.width));
    put32(out, std::uint32_t(spec.height));
    put16(out, 1);
    put16(out, std::uint16_t(spec.bits));
    put32(out, spec.compression);
    put32(out, spec.statedImageSize < 0 ? std::uint32_t(rows.size()) : std::uint32_t(spec.statedImageSize));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, spec.coloursUsed < 0 ? 0 : std::uint32_t(spec.coloursUsed));
    put32(out, 0);
  }
  out += table;
  out += rows;
  // Cut last, so the headers still state the full size; 0 keeps everything.
  if (spec.keepBytes != 0 && spec.keepBytes < out.size()) out.resize(spec.keepBytes);
  return out;
}

}  // namespace mediagen
