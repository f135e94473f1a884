/*
 * Checks the height rules, the source and destination sizes of placed glyphs, and the measured
 * widths against the metric tables. Many expected values are computed from the tables themselves,
 * so they follow a change in the art; others are fixed numbers, mostly for glyph 37, and must be
 * edited if its columns move. Drawn and measured widths are tested apart and then compared, since
 * their difference at point size 12 is intended.
 */
#include "glyph_geometry.h"

#include <gtest/gtest.h>

#include "glyph_art.h"

namespace glyphtext {
namespace {

// The set matters only for Japanese glyphs; phonetic glyphs and codes are looked up without it.
StreamItem glyph(int code, int set = 0) { return {StreamItem::Kind::kGlyph, {}, set, code}; }

// End minus start, so the last column is not counted; tests that expect it add 1.
int span16(int code) { return kPhonetic16Metrics[code].end - kPhonetic16Metrics[code].start; }

TEST(GlyphHeightTest, NormalisedHeights) {
  struct {
    int abc, pointSize, drawn, measured;
  } cases[] = {
      {14, 10, 16, 16}, {15, 10, 16, 16}, {16, 10, 16, 16}, {20, 14, 16, 16},
      {18, 12, 16, 18},  // point size 12 forces 16 only when drawing
      {18, 10, 18, 18}, {12, 9, 12, 12},  {13, 9, 13, 13},  {21, 14, 21, 21},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(drawingHeight(c.abc, c.pointSize), c.drawn) << c.abc << "/" << c.pointSize;
    // Measuring takes no point size, which is why the 18-pixel row at point size 12 expects 18
    // here and 16 above.
    EXPECT_EQ(measuringHeight(c.abc), c.measured) << c.abc;
  }
  EXPECT_TRUE(usesSmallGlyphs(9, 12));
  EXPECT_FALSE(usesSmallGlyphs(9, 13));
  EXPECT_FALSE(usesSmallGlyphs(10, 12));
}

TEST(PlaceGlyphTest, PointSize12DrawsFullSourceWidth16High) {
  // Includes both ends of the valid range, 1 and 64. At height 16 the scaling changes nothing, as
  // (w * 16 + 15) / 16 is w.
  for (int code : {1, 2, 37, 59, 63, 64}) {
    GlyphPlacement p = placeGlyph(StreamTag::kPhonetic, glyph(code), 12, 16);
    EXPECT_TRUE(p.hasImage);
    EXPECT_EQ(p.sourceX, kPhonetic16Metrics[code].start);
    EXPECT_EQ(p.sourceY, kPhonetic16Row);
    EXPECT_EQ(p.sourceWidth, span16(code) + 1) << code;
    EXPECT_EQ(p.width, span16(code) + 1) << code;
    EXPECT_EQ(p.height, 16);
  }
}

TEST(PlaceGlyphTest, ScalesToTheTextHeight) {
  // Glyph 37 spans columns 1..11: 10 columns without the blank last one.
  struct {
    int pointSize, height, width;
  } cases[] = {{10, 16, 10}, {14, 21, (10 * 21 + 15) / 16}, {8, 11, (10 * 11 + 15) / 16}};
  // The widths come to 10, 14 and 7: 175, 225 and 125 divided by 16, with the remainder dropped.
  for (const auto& c : cases) {
    GlyphPlacement p = placeGlyph(StreamTag::kPhonetic, glyph(37), c.pointSize, c.height);
    EXPECT_EQ(p.sourceWidth, 10);
    EXPECT_EQ(p.sourceHeight, 16);
    EXPECT_EQ(p.width, c.width) << c.height;
    EXPECT_EQ(p.height, c.height);
  }
}

TEST(PlaceGlyphTest, SmallTablesAtPointSize9Height12) {
  GlyphPlacement p = placeGlyph(StreamTag::kPhonetic, glyph(37), 9, 12);
  EXPECT_EQ(p.sourceX, 2);
  EXPECT_EQ(p.sourceY, kPhonetic12Row);
  EXPECT_EQ(p.sourceWidth, 7);  // columns 2..8, the last included
  EXPECT_EQ(p.sourceHeight, 12);
  // The divisor stays 16 although the source is 12 pixels high, so 99 / 16 gives 6.
  EXPECT_EQ(p.width, (7 * 12 + 15) / 16);
}

TEST(PlaceGlyphTest, ExtensionAndCodeGlyphRows) {
  GlyphPlacement j = placeGlyph(StreamTag::kJapanese, glyph(0, 4), 10, 16);
  EXPECT_EQ(j.sourceY, extension16Row(4));
  // Set 4 is table entry 3, since sets count from 1.
  EXPECT_EQ(j.sourceX, kExtension16Metrics[3][0].start);
  GlyphPlacement c = placeGlyph(StreamTag::kCodes, glyph(1), 10, 16);
  EXPECT_TRUE(c.hasImage);
  EXPECT_EQ(c.sourceY, kCodeGlyph16Row);
  // Index 64 is 63 + code 1.
  EXPECT_EQ(c.sourceX, kExtension16Metrics[0][64].start);
  GlyphPlacement small = placeGlyph(StreamTag::kCodes, glyph(1), 9, 12);
  EXPECT_EQ(small.sourceY, kCodeGlyph12Row);
  // Codes past set 1's table have no image and no width.
  GlyphPlacement none = placeGlyph(StreamTag::kCodes, glyph(200), 10, 16);
  EXPECT_FALSE(none.hasImage);
  // At point size 10 no extra column is added, so the empty pair keeps span 0 and scales to 15 /
  // 16 = 0.
  EXPECT_EQ(none.width, 0);
}

TEST(MeasureGlyphTest, WidthRules) {
  const int s = span16(37);
  const int j = kExtension16Metrics[0][0].end - kExtension16Metrics[0][0].start;
  const int s12 = kPhonetic12Metrics[37].end - kPhonetic12Metrics[37].start;
  // Height 18 has no effect at point size 12: the span is used unscaled.
  EXPECT_EQ(measureGlyphWidth(StreamTag::kPhonetic, glyph(37), 12, 18), s - 1);
  EXPECT_EQ(measureGlyphWidth(StreamTag::kJapanese, glyph(0, 1), 12, 18), j + 1);
  EXPECT_EQ(measureGlyphWidth(StreamTag::kCodes, glyph(5), 12, 18), 17);
  EXPECT_EQ(measureGlyphWidth(StreamTag::kPhonetic, glyph(37), 9, 12), s12 - 1);
  EXPECT_EQ(measureGlyphWidth(StreamTag::kCodes, glyph(5), 9, 12), 12);
  EXPECT_EQ(measureGlyphWidth(StreamTag::kPhonetic, glyph(37), 10, 16), s);
  EXPECT_EQ(measureGlyphWidth(StreamTag::kPhonetic, glyph(37), 14, 21), (s * 21 + 15) / 16);
  // A code counts as height + 1 = 22 columns, giving 477 / 16 = 29.
  EXPECT_EQ(measureGlyphWidth(StreamTag::kCodes, glyph(5), 14, 21), (22 * 21 + 15) / 16);
}

TEST(MeasureGlyphTest, PointSize12MeasuresTwoNarrowerThanDrawn) {
  for (int code = 1; code <= 64; ++code) {
    // Codes without a glyph measure 0 by an early return, so the fixed difference of span + 1 and
    // span - 1 does not hold for them.
    if (kPhonetic16Metrics[code].start == 0) continue;
    EXPECT_EQ(placeGlyph(StreamTag::kPhonetic, glyph(code), 12, 16).width -
                  measureGlyphWidth(StreamTag::kPhonetic, glyph(code), 12, 16),
              2)
        << code;
  }
}

TEST(StripGlyphWidthTest, InclusiveWidthOrZero) {
  EXPECT_EQ(stripGlyphWidth(37), 11);
  EXPECT_EQ(stripGlyphWidth(1), 13);
  // Glyph 4 is inside 1..72 but has no strip cell; 0 and 73 fall outside the range.
  EXPECT_EQ(stripGlyphWidth(4), 0);
  EXPECT_EQ(stripGlyphWidth(0), 0);
  EXPECT_EQ(stripGlyphWidth(73), 0);
}

}  // namespace
}  // namespace glyphtext
