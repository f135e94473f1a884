/*
 * Builds small BMP files in memory with make_bmp, passes them to read_bmp_file and checks either
 * the pixels of the resulting surface or the refusal. Damaged input comes from cutting a good file
 * short or replacing single bytes at fixed header offsets. The last test goes through
 * CreateBitmapFromFileImage, which must yield a GDI bitmap of the same size, or null for a file
 * that is too short.
 */
#include "bmp_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/win_gdi.h"
#include "test_bitmaps.h"

namespace {

using platform::gui::read_bmp_file;
using platform::gui::testing::make_bmp;

TEST(BmpImage, EveryDepthReadsBackItsPixels) {
  struct Form {
    bool top_down;
    bool core_header;
  };
  for (int bits : {1, 4, 8, 24, 32})
    for (Form form : {Form{false, false}, Form{true, false}, Form{false, true}}) {
      if (form.core_header && bits == 32) continue;  // the core header has no 32-bit form
      bool top_down = form.top_down;
      auto bytes = make_bmp(bits, top_down, form.core_header);
      auto r = read_bmp_file(bytes.data(), bytes.size());
      ASSERT_TRUE(r.surface) << bits << (form.core_header ? " core" : "") << ": " << r.error;
      EXPECT_EQ(r.surface->width(), 3);
      EXPECT_EQ(r.surface->height(), 2);
      EXPECT_EQ(r.surface->monochrome(), bits == 1);
      // Black and white cannot show the colours expected further down, so this depth is checked on
      // two pixels of the lower row instead.
      if (bits == 1) {
        EXPECT_EQ(r.surface->pixel(0, 1), 0xFFFFFFu);
        EXPECT_EQ(r.surface->pixel(1, 1), 0u);
        continue;
      }
      // Both row orders must give the same picture. A reader that ignored the order would swap the
      // rows, and (2, 0) would then hold 0xFF0000 from the lower row.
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
  // Offsets count from the start of the file. The file header takes 14 bytes, which puts the width
  // at 18, the bit depth at 28 and the compression at 30.
  const Damage damages[] = {
      {0, 'X', "magic"}, {10, 0xFF, "pixel offset"}, {18, 0, "width"}, {28, 7, "bits"}, {30, 1, "compression"},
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

TEST(BmpImage, AUsedColourCountBeyondTheDepthIsCapped) {
  auto image = make_bmp(8, false);
  // The count is a little-endian 32-bit field at offset 46, so a 1 in its third byte adds 1 << 16.
  image[48] = 0x01;  // 65 536 colours in use, for an 8-bit image
  auto r = read_bmp_file(image.data(), image.size());
  ASSERT_TRUE(r.surface) << r.error;
  EXPECT_EQ(r.surface->row(0)[0], 0xFF0000u);
}

TEST(BmpImage, DamagedCoreHeaderImagesAreRefused) {
  auto good = make_bmp(8, false, true);
  for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(read_bmp_file(good.data(), n).surface) << n;
  struct Damage {
    std::size_t at;
    std::uint8_t value;
    const char* why;
  };
  // The core header's size field at 14 holds 12 and the longer form's holds 40, so 13 matches
  // neither. Its bit depth sits at 24, not 28.
  const Damage damages[] = {
      {14, 13, "header size between the two forms"},
      {18, 0, "width"},
      {24, 32, "32 bits"},
      {24, 7, "bits"},
  };
  for (const Damage& d : damages) {
    auto bad = good;
    bad[d.at] = d.value;
    EXPECT_FALSE(read_bmp_file(bad.data(), bad.size()).surface) << d.why;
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
  // Ten bytes do not even cover the 14-byte file header.
  EXPECT_EQ(CreateBitmapFromFileImage(bytes.data(), 10), nullptr);
  DeleteObject(b);
}

}  // namespace
