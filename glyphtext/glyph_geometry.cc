/*
 * Turns one glyph of a converted stream into a source rectangle, a drawn size and a measured
 * width. Drawing and measuring share one table lookup, which picks the 12- or 16-pixel metrics,
 * and then apply different width rules to the pair it returns. In those metrics a start of 0 means
 * no glyph, while the strip table marks that with a negative start.
 */
#include "glyph_geometry.h"

#include "glyph_art.h"

namespace glyphtext {
namespace {

constexpr SheetPair kNoGlyph{0, 0};

bool isNormalisedTo16(int height) { return height == 14 || height == 15 || height == 16 || height == 20; }

// The glyph's cell and its sheet row. Codes of run type "C" use set 1's pair
// 63 + code; those past the table's end have no glyph.
struct SheetCell {
  SheetPair pair;
  int row;
};

SheetCell cellOf(StreamTag tag, const StreamItem& glyph, bool small) {
  switch (tag) {
    case StreamTag::kPhonetic: {
      if (glyph.code < 1 || glyph.code > 64) return {kNoGlyph, 0};
      return {small ? kPhonetic12Metrics[glyph.code] : kPhonetic16Metrics[glyph.code],
              small ? kPhonetic12Row : kPhonetic16Row};
    }
    case StreamTag::kJapanese: {
      if (glyph.set < 1 || glyph.set > 7 || glyph.code < 0 || glyph.code > 95) return {kNoGlyph, 0};
      return {small ? kExtension12Metrics[glyph.set - 1][glyph.code] : kExtension16Metrics[glyph.set - 1][glyph.code],
              small ? extension12Row(glyph.set) : extension16Row(glyph.set)};
    }
    case StreamTag::kCodes: {
      // Code 1 lands on index 64 and code 32 on 95, the last one; code 200 gives 263 and so no
      // glyph.
      int index = 63 + glyph.code;
      if (index < 0 || index > 95) return {kNoGlyph, small ? kCodeGlyph12Row : kCodeGlyph16Row};
      return {small ? kExtension12Metrics[0][index] : kExtension16Metrics[0][index],
              small ? kCodeGlyph12Row : kCodeGlyph16Row};
    }
  }
  return {kNoGlyph, 0};
}

}  // namespace

int drawingHeight(int abcHeight, int pointSize) {
  return isNormalisedTo16(abcHeight) || pointSize == 12 ? 16 : abcHeight;
}

int measuringHeight(int abcHeight) { return isNormalisedTo16(abcHeight) ? 16 : abcHeight; }

bool usesSmallGlyphs(int pointSize, int height) { return pointSize == 9 && height == 12; }

GlyphPlacement placeGlyph(StreamTag tag, const StreamItem& glyph, int pointSize, int height) {
  const bool small = usesSmallGlyphs(pointSize, height);
  const SheetCell cell = cellOf(tag, glyph, small);
  GlyphPlacement placement;
  int sourceWidth = int(cell.pair.end) - int(cell.pair.start);
  // Counts the end column in: a pair 1..11 gives 11 source columns here and 10 at other sizes.
  if (pointSize == 12 || small) sourceWidth += 1;
  if (sourceWidth < 0) sourceWidth = 0;
  // An absent pair has span 0, which the step above can raise to 1, so the start is tested as well
  // as the width.
  placement.hasImage = cell.pair.start != 0 && sourceWidth > 0 && height > 0;
  placement.sourceX = cell.pair.start;
  placement.sourceY = cell.row;
  placement.sourceWidth = sourceWidth;
  placement.sourceHeight = small ? 12 : 16;
  // Rounds up: 10 columns at height 21 give 225 / 16 = 14.
  placement.width = height > 0 ? (sourceWidth * height + 15) / 16 : 0;
  placement.height = height;
  return placement;
}

int measureGlyphWidth(StreamTag tag, const StreamItem& glyph, int pointSize, int height) {
  const bool small = usesSmallGlyphs(pointSize, height);
  if (tag == StreamTag::kCodes) {
    if (pointSize == 12) return 17;
    if (small) return 12;
    // Takes a code as height + 1 columns wide whatever its cell, rounded up: 287 / 16 = 17 at
    // height 16.
    return ((height + 1) * height + 15) / 16;
  }
  const SheetPair pair = cellOf(tag, glyph, small).pair;
  if (pair.start == 0) return 0;
  const int span = int(pair.end) - int(pair.start);
  if (pointSize == 12) return tag == StreamTag::kPhonetic ? span - 1 : span + 1;
  if (small) return span - 1;
  return height > 0 ? (span * height + 15) / 16 : 0;
}

int stripGlyphWidth(int glyph) {
  // The range is tested first because the glyph number indexes the table.
  if (glyph < 1 || glyph > 72 || kStripMetrics[glyph].start < 0) return 0;
  return kStripMetrics[glyph].end - kStripMetrics[glyph].start + 1;
}

}  // namespace glyphtext
