// Checks of the generated artwork against the layout the library relies on.
#include "glyph_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace glyphtext {
namespace {

bool isInk(const MonoImage& image, int x, int y) { return !image.isWhite(x, y); }

TEST(GlyphArtTest, BitmapSizes) {
  EXPECT_EQ(kPhoneticStrip.width, 662);
  EXPECT_EQ(kPhoneticStrip.height, 17);
  EXPECT_EQ(kPhoneticStripInverse.width, 663);
  EXPECT_EQ(kPhoneticStripInverse.height, 17);
  EXPECT_EQ(kGlyphSheet.width, 854);
  EXPECT_EQ(kGlyphSheet.height, 476);
  for (const MonoImage* image : {&kPhoneticStrip, &kPhoneticStripInverse, &kGlyphSheet}) {
    // Rows are padded to whole 16-bit words: 662 pixels need 42 words, or 84 bytes, and 854 pixels
    // need 54 words, or 108 bytes.
    EXPECT_EQ(image->stride, (image->width + 15) / 16 * 2);
  }
}

TEST(GlyphArtTest, FixedCells) {
  EXPECT_EQ(kStripMetrics[37].start, 1);
  EXPECT_EQ(kStripMetrics[37].end, 11);
  EXPECT_EQ(kPhonetic16Metrics[37].start, 1);
  EXPECT_EQ(kPhonetic16Metrics[37].end, 11);
  EXPECT_EQ(kPhonetic12Metrics[37].start, 2);
  EXPECT_EQ(kPhonetic12Metrics[37].end, 8);
  EXPECT_EQ(kStripMetrics[1].start, 384);
  EXPECT_EQ(kStripMetrics[1].end, 396);
  EXPECT_EQ(kPhonetic12Metrics[1].start, 289);
  EXPECT_EQ(kPhonetic12Metrics[1].end, 297);
  // The first cell ends in column 21, where the second one starts. Sharing is possible because the
  // last column of a cell is blank.
  const int setOne[3][2] = {{4, 21}, {21, 30}, {31, 40}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(kExtension16Metrics[0][i].start, setOne[i][0]);
    EXPECT_EQ(kExtension16Metrics[0][i].end, setOne[i][1]);
  }
}

TEST(GlyphArtTest, EmptyPhoneticCodes) {
  // The same codes are empty in all three tables, though the strip marks them with -1 and the
  // sheet tables with 0.
  const std::set<int> empty = {4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 24, 27, 30, 31, 32, 56, 60, 61, 62};
  for (int code = 1; code <= 72; ++code) {
    const bool none = empty.count(code) > 0;
    EXPECT_EQ(kStripMetrics[code].start == -1, none) << code;
    // The sheet tables stop at code 64; only the strip goes on to 72.
    if (code <= 64) {
      EXPECT_EQ(kPhonetic16Metrics[code].start == 0, none) << code;
      EXPECT_EQ(kPhonetic12Metrics[code].start == 0, none) << code;
    }
  }
}

TEST(GlyphArtTest, ExtensionSetSizes) {
  const int sizes[7] = {47, 24, 6, 93, 71, 29, 25};
  for (int set = 0; set < 7; ++set) {
    int count16 = 0, count12 = 0;
    for (int i = 0; i < 96; ++i) {
      count16 += kExtension16Metrics[set][i].start != 0;
      count12 += kExtension12Metrics[set][i].start != 0;
      // Both sizes must fill the same indexes, so that a glyph found at one size is never missing
      // at the other.
      EXPECT_EQ(kExtension16Metrics[set][i].start != 0, kExtension12Metrics[set][i].start != 0);
    }
    EXPECT_EQ(count16, sizes[set]) << "set " << set + 1;
    EXPECT_EQ(count12, sizes[set]) << "set " << set + 1;
  }
}

// Every cell lies inside its bitmap, its last column is blank in all the
// cell's rows, and it has ink (except the blank space glyphs).
void checkCell(const MonoImage& image, int start, int end, int top, int height, bool wantInk, const char* what,
               int key) {
  // A start of 0 or less means no glyph. These three checks return from the helper before any
  // pixel is read, which keeps the loops below inside the bitmap; the caller then goes on with its
  // next cell.
  ASSERT_GT(start, 0) << what << " " << key;
  ASSERT_LT(end, image.width) << what << " " << key;
  ASSERT_LE(start, end) << what << " " << key;
  bool ink = false;
  for (int y = top; y < top + height; ++y) {
    EXPECT_FALSE(isInk(image, end, y)) << what << " " << key << " row " << y;
    // Stops before `end`, since that column has just been required to be blank.
    for (int x = start; x < end; ++x) ink = ink || isInk(image, x, y);
  }
  EXPECT_EQ(ink, wantInk) << what << " " << key;
}

TEST(GlyphArtTest, CellsAreInsideBlankEndedAndInked) {
  // The two space glyphs have a cell and a width but no ink, so for them checkCell demands that
  // the cell is empty.
  constexpr int kWordSpace = 58, kStripSpace = 66;
  for (int code = 1; code <= 72; ++code) {
    const auto& p = kStripMetrics[code];
    if (p.start < 0) continue;
    const bool blank = code == kWordSpace || code == kStripSpace;
    checkCell(kPhoneticStrip, p.start, p.end, 1, 16, !blank, "strip", code);
    // Codes 65 to 72 exist only in the strip, and indexing the 65-entry sheet tables with them
    // would read past the end.
    if (code > 64) continue;
    checkCell(kGlyphSheet, kPhonetic16Metrics[code].start, kPhonetic16Metrics[code].end, kPhonetic16Row, 16, !blank,
              "16-px row", code);
    checkCell(kGlyphSheet, kPhonetic12Metrics[code].start, kPhonetic12Metrics[code].end, kPhonetic12Row, 12, !blank,
              "12-px row", code);
  }
  for (int set = 1; set <= 7; ++set) {
    for (int i = 0; i < 96; ++i) {
      const auto& p16 = kExtension16Metrics[set - 1][i];
      const auto& p12 = kExtension12Metrics[set - 1][i];
      // Testing the 16-pixel pair is enough, because ExtensionSetSizes requires both sizes to have
      // the same gaps.
      if (p16.start == 0) continue;
      // The key names set and index in one number for the failure message: set 3, index 7 is 307.
      checkCell(kGlyphSheet, p16.start, p16.end, extension16Row(set), 16, true, "set16", set * 100 + i);
      checkCell(kGlyphSheet, p12.start, p12.end, extension12Row(set), 12, true, "set12", set * 100 + i);
    }
  }
}

// The blank columns before and after a glyph's ink within its cell: drawn
// side by side, cells with the same margins keep their inks evenly apart.
struct Margins {
  int before = 0, after = 0;
};
bool inkMargins(const MonoImage& image, int start, int end, int top, int height, Margins* margins) {
  int first = -1, last = -1;
  // Columns are scanned from left to right, so the first ink fixes `first` and the latest one
  // fixes `last`. In a cell of columns 1 to 11 with ink in 2 to 9, the margins are 1 before and 2
  // after.
  for (int x = start; x <= end; ++x) {
    for (int y = top; y < top + height; ++y) {
      if (!isInk(image, x, y)) continue;
      if (first < 0) first = x;
      last = x;
    }
  }
  // A cell without ink has no margins, and the caller skips it.
  if (first < 0) return false;
  *margins = {first - start, end - last};
  return true;
}

TEST(GlyphArtTest, PhoneticInkSitsAlikeInEveryCell) {
  struct Row {
    const char* what;
    const MonoImage* image;
    int top, height, lastGlyph;
    bool strip;
    const SheetPair* pairs;
  };
  const Row rows[] = {
      {"strip", &kPhoneticStrip, 1, 16, 72, true, nullptr},
      {"16-px row", &kGlyphSheet, kPhonetic16Row, 16, 64, false, kPhonetic16Metrics},
      {"12-px row", &kGlyphSheet, kPhonetic12Row, 12, 64, false, kPhonetic12Metrics},
  };
  for (const Row& row : rows) {
    // Start values outside the possible range, so the first inked glyph replaces all four.
    int fewestBefore = 99, mostBefore = -1, fewestAfter = 99, mostAfter = -1;
    for (int code = 1; code <= row.lastGlyph; ++code) {
      const int start = row.strip ? kStripMetrics[code].start : row.pairs[code].start;
      const int end = row.strip ? kStripMetrics[code].end : row.pairs[code].end;
      // Covers both marks for a missing glyph, -1 in the strip and 0 in the sheet.
      if (start <= 0) continue;
      Margins m;
      if (!inkMargins(*row.image, start, end, row.top, row.height, &m)) continue;
      fewestBefore = std::min(fewestBefore, m.before);
      mostBefore = std::max(mostBefore, m.before);
      fewestAfter = std::min(fewestAfter, m.after);
      mostAfter = std::max(mostAfter, m.after);
      EXPECT_GE(m.before, 1) << row.what << " glyph " << code;
      // With the blank last column counted in `after`, a cell may hold at most 4 blank columns
      // around its ink.
      EXPECT_LE(m.before + m.after, 4) << row.what << " glyph " << code;
    }
    // Margins may differ by one column across a row, but no more, or the spacing between letters
    // would look uneven.
    EXPECT_LE(mostBefore - fewestBefore, 1) << row.what;
    EXPECT_LE(mostAfter - fewestAfter, 1) << row.what;
  }
}

TEST(GlyphArtTest, InverseStripIsTheComplement) {
  for (int y = 0; y < 17; ++y) {
    for (int x = 0; x < 662; ++x) {
      // Ink in one strip must be white in the other; drawSimple relies on this when it swaps
      // strips by colour.
      ASSERT_EQ(isInk(kPhoneticStrip, x, y), kPhoneticStripInverse.isWhite(x, y)) << x << "," << y;
    }
    // The inverse strip is one column wider, and that extra column 662 is black throughout.
    EXPECT_FALSE(kPhoneticStripInverse.isWhite(662, y));
  }
}

// Run-type "C" glyphs are drawn from set 2's rows at set 1's columns.
TEST(GlyphArtTest, CodeGlyphsRepeatInSetTwoRows) {
  // Indexes 64 to 95 are 63 + code for codes 1 to 32.
  for (int i = 64; i < 96; ++i) {
    const auto& p16 = kExtension16Metrics[0][i];
    const auto& p12 = kExtension12Metrics[0][i];
    ASSERT_NE(p16.start, 0) << i;
    for (int x = p16.start; x <= p16.end; ++x) {
      for (int y = 0; y < 16; ++y) {
        // Sheet rows 0 to 15 are compared with rows 16 to 31, so set 1's column pairs stay valid
        // in set 2's rows.
        ASSERT_EQ(isInk(kGlyphSheet, x, extension16Row(1) + y), isInk(kGlyphSheet, x, kCodeGlyph16Row + y));
      }
    }
    for (int x = p12.start; x <= p12.end; ++x) {
      for (int y = 0; y < 12; ++y) {
        // The same check for the small size, where row 240 + y must match row 252 + y.
        ASSERT_EQ(isInk(kGlyphSheet, x, extension12Row(1) + y), isInk(kGlyphSheet, x, kCodeGlyph12Row + y));
      }
    }
  }
}

}  // namespace
}  // namespace glyphtext
