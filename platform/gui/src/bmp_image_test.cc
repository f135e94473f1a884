/*
 * Builds small BMP files in memory byte by byte and checks what the reader makes of them. make_bmp
 * assembles header, palette and pixel rows with the put helpers, and the tests feed the result to
 * read_bmp_file or CreateBitmapFromFileImage. One test reads back pixels at five depths in both
 * row orders, one damages a good file, and one goes through a GDI bitmap handle.
 */
#include "bmp_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/win_gdi.h"

namespace {

using platform::gui::read_bmp_file;

// Appends x low byte first, the byte order of BMP fields, whatever the byte order of the host.
void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(std::uint8_t(x >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& v, std::uint16_t x) {
  v.push_back(std::uint8_t(x));
  v.push_back(std::uint8_t(x >> 8));
}

// A 3x2 image whose pixel (x, y) has palette index / colour index(x, y):
// pixel (0,0) red, (1,0) green, (2,0) blue, second row white, black, red.
std::vector<std::uint8_t> make_bmp(int bits, bool top_down) {
  const std::uint32_t colours[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFF0000};
  const std::uint32_t palette[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  // Black is not in palette, so it gets index 4; the written palette holds 0 from entry 4 on,
  // which makes that index read back as black.
  auto index_of = [&](std::uint32_t c) {
    for (int i = 0; i < 4; ++i)
      if (palette[i] == c) return i;
    return 4;  // black, the fifth colour
  };
  int width = 3, height = 2;
  int palette_count = bits <= 8 ? (1 << bits) : 0;
  // BMP rows are padded to a multiple of 4 bytes. Three pixels at 24 bits are 72 bits: (72 + 31) /
  // 32 = 3 words, so 12 bytes; at 1 bit the row still takes 4.
  std::size_t stride = ((std::size_t(width) * std::size_t(bits) + 31) / 32) * 4;
  std::vector<std::uint8_t> rows(stride * std::size_t(height), 0);
  for (int y = 0; y < height; ++y) {
    // A bottom-up file stores the last picture row first, so with height 2 picture row 0 goes to
    // file row 1.
    int file_row = top_down ? y : height - 1 - y;
    std::uint8_t* r = rows.data() + stride * std::size_t(file_row);
    for (int x = 0; x < width; ++x) {
      std::uint32_t c = colours[y * 3 + x];
      int idx = index_of(c);
      switch (bits) {
        // The leftmost pixel is the highest bit. White alone sets its bit, so red, green and blue
        // come out as black at this depth.
        case 1: r[x / 8] |= std::uint8_t(((c == 0xFFFFFF) ? 1 : 0) << (7 - x % 8)); break;
        case 4: r[x / 2] |= std::uint8_t(idx << (x % 2 ? 0 : 4)); break;
        case 8: r[x] = std::uint8_t(idx); break;
        // Colours are stored blue, green, red.
        case 24: r[3 * x] = std::uint8_t(c); r[3 * x + 1] = std::uint8_t(c >> 8); r[3 * x + 2] = std::uint8_t(c >> 16); break;
        case 32: r[4 * x] = std::uint8_t(c); r[4 * x + 1] = std::uint8_t(c >> 8); r[4 * x + 2] = std::uint8_t(c >> 16); break;
      }
    }
  }
  std::vector<std::uint8_t> pal;
  for (int i = 0; i < palette_count; ++i) {
    std::uint32_t c = bits == 1 ? (i ? 0xFFFFFF : 0) : (i < 4 ? palette[i] : 0);
    put32(pal, c);
  }
  std::vector<std::uint8_t> out = {'B', 'M'};
  // 14 bytes of file header and 40 of info header precede the palette. At 8 bits the palette is
  // 1024 bytes, so pixels start at 1078.
  std::uint32_t offset = 14 + 40 + std::uint32_t(pal.size());
  put32(out, offset + std::uint32_t(rows.size()));
  put32(out, 0);
  put32(out, offset);
  put32(out, 40);
  put32(out, std::uint32_t(width));
  // A negative height marks the rows as stored top-down.
  put32(out, std::uint32_t(top_down ? -height : height));
  put16(out, 1);
  put16(out, std::uint16_t(bits));
  // Compression, image size, two resolutions, colours used and important colours: six zero fields
  // that complete the 40-byte header.
  for (int i = 0; i < 6; ++i) put32(out, 0);
  out.insert(out.end(), pal.begin(), pal.end());
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

TEST(BmpImage, EveryDepthReadsBackItsPixels) {
  for (int bits : {1, 4, 8, 24, 32})
    for (bool top_down : {false, true}) {
      auto bytes = make_bmp(bits, top_down);
      auto r = read_bmp_file(bytes.data(), bytes.size());
      ASSERT_TRUE(r.surface) << bits << ": " << r.error;
      EXPECT_EQ(r.surface->width(), 3);
      EXPECT_EQ(r.surface->height(), 2);
      EXPECT_EQ(r.surface->monochrome(), bits == 1);
      if (bits == 1) {
        EXPECT_EQ(r.surface->pixel(0, 1), 0xFFFFFFu);
        EXPECT_EQ(r.surface->pixel(1, 1), 0u);
        continue;
      }
      EXPECT_EQ(r.surface->pixel(0, 0), 0xFF0000u) << bits << (top_down ? " top-down" : "");
      EXPECT_EQ(r.surface->pixel(2, 0), 0x0000FFu) << bits;
      EXPECT_EQ(r.surface->pixel(1, 1), 0x000000u) << bits;
      EXPECT_EQ(r.surface->pixel(2, 1), 0xFF0000u) << bits;
    }
}

TEST(BmpImage, DamagedImagesAreRefusedWithAReason) {
  auto good = make_bmp(8, false);
  // Every truncation fails cleanly.
  for (std::size_t n = 0; n < good.size(); ++n) {
    auto r = read_bmp_file(good.data(), n);
    EXPECT_FALSE(r.surface) << n;
    EXPECT_FALSE(r.error.empty());
  }
  struct Damage {
    std::size_t at;
    std::uint8_t value;
    const char* why;
  };
  // Each entry overwrites one byte of the 1086-byte file. Setting byte 10 to 0xFF turns the pixel
  // offset 1078 (0x436) into 0x4FF = 1279, past the end; byte 48 is the third byte of the colour
  // count, so 1 there means 65536 colours.
  const Damage damages[] = {
      {0, 'X', "magic"}, {10, 0xFF, "pixel offset"}, {18, 0, "width"}, {28, 7, "bits"},
      {30, 1, "compression"}, {48, 0x01, "palette count"},
  };
  for (const Damage& d : damages) {
    auto bad = good;
    bad[d.at] = d.value;
    EXPECT_FALSE(read_bmp_file(bad.data(), bad.size()).surface) << d.why;
  }
  // Flipping any byte never crashes (the result may still be an image).
  for (std::size_t i = 0; i < good.size(); ++i) {
    auto bad = good;
    bad[i] ^= 0xFF;
    (void)read_bmp_file(bad.data(), bad.size());
  }
}

TEST(BmpImage, BitmapHandleFromAFileImage) {
  auto bytes = make_bmp(24, false);
  HBITMAP b = CreateBitmapFromFileImage(bytes.data(), bytes.size());
  ASSERT_NE(b, nullptr);
  BITMAP info;
  ASSERT_EQ(GetObject(b, sizeof info, &info), int(sizeof info));
  EXPECT_EQ(info.bmWidth, 3);
  EXPECT_EQ(info.bmHeight, 2);
  // Ten bytes do not even hold the 14-byte file header.
  EXPECT_EQ(CreateBitmapFromFileImage(bytes.data(), 10), nullptr);
  DeleteObject(b);
}

}  // namespace
