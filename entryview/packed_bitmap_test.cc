/*
 * Checks the bitmap packer against files generated by mediagen. The tests cover the accepted
 * depths with both header forms, the smallest core-header file, misleading size and colour counts,
 * and damaged input. Expected values are read from fixed offsets of the packed block: 20 for the
 * image size, 32 and 36 for the colour counts, 40 for the start of the table.
 */
#include "packed_bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "bitmap_maker.h"

namespace entryview {
namespace {

// Assembles the value from unsigned bytes, so bytes of 0x80 and above are not sign-extended and
// the test does not depend on the machine's byte order.
std::uint32_t u32(const std::string& b, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data()) + at;
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::size_t rowsBytes(int width, int height, int bits) {
  return std::size_t((width * bits + 31) / 32 * 4) * std::size_t(height);
}

TEST(PackedBitmap, EveryDepthAndHeaderPacksToAnInformationHeaderTableAndRows) {
  struct Case {
    int bits;
    bool core;
    std::size_t colours;
  };
  const Case cases[] = {{1, false, 2}, {4, false, 16}, {8, false, 256}, {24, false, 0},
                        {1, true, 2},  {4, true, 16},  {8, true, 256},  {24, true, 0}};
  for (const Case& c : cases) {
    mediagen::BitmapSpec spec;
    // An odd width makes the rows need padding: 13 pixels of 1 bit take 4 bytes and of 24 bits
    // take 40 instead of 39.
    spec.width = 13;
    spec.height = 7;
    spec.bits = c.bits;
    spec.coreHeader = c.core;
    const std::string file = mediagen::makeBitmap(spec);
    const auto packed = packBitmapFile(file);
    ASSERT_TRUE(packed) << c.bits << (c.core ? " core" : "");
    EXPECT_EQ(u32(*packed, 0), 40u);
    EXPECT_EQ(u32(*packed, 4), 13u);
    EXPECT_EQ(u32(*packed, 8), 7u);
    EXPECT_EQ(u32(*packed, 32), c.colours);  // used colours
    EXPECT_EQ(u32(*packed, 36), c.colours);  // important colours
    EXPECT_EQ(u32(*packed, 20), rowsBytes(13, 7, c.bits));
    EXPECT_EQ(packed->size(), 40 + 4 * c.colours + rowsBytes(13, 7, c.bits));
    // The rows are the file's own, and the colours keep their values.
    EXPECT_EQ(packed->substr(packed->size() - rowsBytes(13, 7, c.bits)),
              file.substr(file.size() - rowsBytes(13, 7, c.bits)));
    if (c.colours > 0) {
      const std::size_t fileTable = 14 + (c.core ? 12 : 40);
      // Only the first colour is compared: its three colour bytes must match in both header forms,
      // and its fourth byte must be zero.
      EXPECT_EQ(packed->substr(40, 3), file.substr(fileTable, 3));
      EXPECT_EQ((*packed)[43], '\0');
    }
  }
}

TEST(PackedBitmap, ASmallCoreHeaderFileIsTaken) {
  mediagen::BitmapSpec spec;
  spec.width = 1;
  spec.height = 1;
  spec.bits = 1;
  spec.coreHeader = true;
  const std::string file = mediagen::makeBitmap(spec);
  // 54 is the 14-byte file header plus a 40-byte information header, so a packer that demanded
  // that much up front would refuse this file.
  ASSERT_LT(file.size(), 54u);
  const auto packed = packBitmapFile(file);
  ASSERT_TRUE(packed);
  // Header, two 4-byte colours and one row padded to 4 bytes: 52 in all.
  EXPECT_EQ(packed->size(), 40u + 8u + 4u);
}

TEST(PackedBitmap, StatedSizesAreNotTrustedAndUsedColoursAreCapped) {
  mediagen::BitmapSpec spec;
  spec.width = 10;
  spec.height = 4;
  spec.bits = 8;
  for (std::int64_t stated : {std::int64_t(0), std::int64_t(1), std::int64_t(0xFFFFFFFF)}) {
    spec.statedImageSize = stated;
    const auto packed = packBitmapFile(mediagen::makeBitmap(spec));
    ASSERT_TRUE(packed) << stated;
    // Ten 8-bit pixels pad to 12 bytes, so four rows give 48 whatever size the file states.
    EXPECT_EQ(u32(*packed, 20), rowsBytes(10, 4, 8)) << stated;
  }
  spec.statedImageSize = -1;
  spec.coloursUsed = 70000;
  const auto capped = packBitmapFile(mediagen::makeBitmap(spec));
  ASSERT_TRUE(capped);
  EXPECT_EQ(u32(*capped, 32), 256u);
  spec.coloursUsed = 16;  // a short table: the rows follow it
  const auto small = packBitmapFile(mediagen::makeBitmap(spec));
  ASSERT_TRUE(small);
  EXPECT_EQ(u32(*small, 32), 16u);
}

TEST(PackedBitmap, DamagedImagesAreRefused) {
  mediagen::BitmapSpec spec;
  spec.width = 10;
  spec.height = 4;
  spec.bits = 4;
  const std::string good = mediagen::makeBitmap(spec);
  // Every proper prefix must fail, down to the one that lacks only the last byte of the rows.
  for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(packBitmapFile(good.substr(0, n))) << n;
  spec.compression = 2;
  EXPECT_FALSE(packBitmapFile(mediagen::makeBitmap(spec)));
  spec.compression = 0;
  struct Damage {
    std::size_t at;
    char value;
    const char* why;
  };
  // Each entry changes one byte of the good file. 13 is neither the core size nor at least 40, and
  // 7 is not an accepted depth.
  const Damage damages[] = {{0, 'X', "magic"}, {14, 13, "header size"}, {18, 0, "width"}, {28, 7, "bits"}};
  for (const Damage& d : damages) {
    std::string bad = good;
    bad[d.at] = d.value;
    EXPECT_FALSE(packBitmapFile(bad)) << d.why;
  }
}

}  // namespace
}  // namespace entryview
