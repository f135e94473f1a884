// Test-only: ".bmp" file images written by code, for the bitmap tests.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::gui::testing {

// Appends x low byte first by shifting, so the result does not depend on the host's byte order: 40
// becomes 28 00 00 00 in hex.
inline void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(std::uint8_t(x >> (8 * i)));
}
inline void put16(std::vector<std::uint8_t>& v, std::uint16_t x) {
  v.push_back(std::uint8_t(x));
  v.push_back(std::uint8_t(x >> 8));
}

// A 3x2 image whose pixel (x, y) has palette index / colour index(x, y):
// pixel (0,0) red, (1,0) green, (2,0) blue, second row white, black, red.
// core_header: the 12-byte header with 3-byte colour entries (bottom-up only).
inline std::vector<std::uint8_t> make_bmp(int bits, bool top_down, bool core_header = false) {
  const std::uint32_t colours[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFF0000};
  const std::uint32_t palette[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  auto index_of = [&](std::uint32_t c) {
    for (int i = 0; i < 4; ++i)
      if (palette[i] == c) return i;
    // At 4 and 8 bits this index lands on a black entry, because palette slots from 4 up are
    // written as 0.
    return 4;  // black, the fifth colour
  };
  int width = 3, height = 2;
  int palette_count = bits <= 8 ? (1 << bits) : 0;
  // Rows are padded to whole 32-bit words: three 24-bit pixels make 72 bits, (72 + 31) / 32 = 3
  // words, so 12 bytes with 3 of padding.
  std::size_t stride = ((std::size_t(width) * std::size_t(bits) + 31) / 32) * 4;
  std::vector<std::uint8_t> rows(stride * std::size_t(height), 0);
  for (int y = 0; y < height; ++y) {
    int file_row = top_down ? y : height - 1 - y;
    std::uint8_t* r = rows.data() + stride * std::size_t(file_row);
    for (int x = 0; x < width; ++x) {
      std::uint32_t c = colours[y * 3 + x];
      int idx = index_of(c);
      switch (bits) {
        // The leftmost pixel takes the high bit. Only white sets one, so the row white, black, red
        // becomes 0x80 and the first row 0.
        case 1: r[x / 8] |= std::uint8_t(((c == 0xFFFFFF) ? 1 : 0) << (7 - x % 8)); break;
        // Even x fills the high nibble: indices 0, 1, 2 become the bytes 0x01 and 0x20.
        case 4: r[x / 2] |= std::uint8_t(idx << (x % 2 ? 0 : 4)); break;
        case 8: r[x] = std::uint8_t(idx); break;
        case 24:
          r[3 * x] = std::uint8_t(c);
          r[3 * x + 1] = std::uint8_t(c >> 8);
          r[3 * x + 2] = std::uint8_t(c >> 16);
          break;
        case 32:
          r[4 * x] = std::uint8_t(c);
          r[4 * x + 1] = std::uint8_t(c >> 8);
          r[4 * x + 2] = std::uint8_t(c >> 16);
          break;
      }
    }
  }
  std::vector<std::uint8_t> pal;
  for (int i = 0; i < palette_count; ++i) {
    // A 1-bit palette is black then white, to agree with the bits set for white pixels above.
    std::uint32_t c = bits == 1 ? (i ? 0xFFFFFF : 0) : (i < 4 ? palette[i] : 0);
    put32(pal, c);
    // put32 wrote blue, green, red and a zero; dropping the zero leaves a 3-byte entry.
    if (core_header) pal.pop_back();
  }
  std::vector<std::uint8_t> out = {'B', 'M'};
  std::uint32_t header = core_header ? 12 : 40;
  // Pixels start after the 14-byte file header, the info header and the palette: 14 + 40 + 1024 =
  // 1078 for a plain 8-bit image.
  std::uint32_t offset = 14 + header + std::uint32_t(pal.size());
  put32(out, offset + std::uint32_t(rows.size()));
  put32(out, 0);
  put32(out, offset);
  put32(out, header);
  if (core_header) {
    put16(out, std::uint16_t(width));
    put16(out, std::uint16_t(height));
  } else {
    put32(out, std::uint32_t(width));
    // A negative height marks rows stored top-down and must agree with file_row above.
    put32(out, std::uint32_t(top_down ? -height : height));
  }
  put16(out, 1);
  put16(out, std::uint16_t(bits));
  if (!core_header)
    for (int i = 0; i < 6; ++i) put32(out, 0);
  out.insert(out.end(), pal.begin(), pal.end());
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

// A w x h 24-bit image of one colour with a differently coloured square of
// side `inner` in its middle (rgb values as 0xRRGGBB).
inline std::vector<std::uint8_t> make_framed_bmp(int w, int h, std::uint32_t outer, std::uint32_t centre, int inner) {
  std::size_t stride = ((std::size_t(w) * 24 + 31) / 32) * 4;
  std::vector<std::uint8_t> rows(stride * std::size_t(h), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Half-open on both axes: w = 10 and inner = 4 gives x from 3 to 6.
      bool in = x >= (w - inner) / 2 && x < (w + inner) / 2 && y >= (h - inner) / 2 && y < (h + inner) / 2;
      std::uint32_t c = in ? centre : outer;
      // Rows are stored bottom-up, to match the positive height written below.
      std::uint8_t* p = rows.data() + stride * std::size_t(h - 1 - y) + 3 * std::size_t(x);
      p[0] = std::uint8_t(c);
      p[1] = std::uint8_t(c >> 8);
      p[2] = std::uint8_t(c >> 16);
    }
  std::vector<std::uint8_t> out = {'B', 'M'};
  put32(out, std::uint32_t(54 + rows.size()));
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, std::uint32_t(w));
  put32(out, std::uint32_t(h));
  put16(out, 1);
  put16(out, 24);
  for (int i = 0; i < 6; ++i) put32(out, 0);
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

}  // namespace platform::gui::testing
