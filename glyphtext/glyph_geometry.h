// Where a full-mode glyph comes from in the glyph sheet, how large it is
// drawn, and how wide it measures. Pure arithmetic over the metric tables.
//
// H is the pixel height of "ABC" in an "Arial" font of the point size.
// Drawing takes H of 14, 15, 16 or 20, and any H at point size 12, as 16;
// measuring normalises the same heights but not the point size. At point size
// 9 with H = 12 the 12-pixel tables and rows are used, otherwise the 16-pixel
// ones. Measured widths at point size 12 and at 9/H=12 are narrower than the
// drawn ones; the entry view's layout is built on that.
#pragma once

#include "glyph_stream.h"

namespace glyphtext {

int drawingHeight(int abcHeight, int pointSize);
int measuringHeight(int abcHeight);
bool usesSmallGlyphs(int pointSize, int height);

struct GlyphPlacement {
  bool hasImage = false;  // false: nothing to copy (a code without a glyph)
  int sourceX = 0;
  int sourceY = 0;
  int sourceWidth = 0;
  int sourceHeight = 0;
  int width = 0;  // destination
  int height = 0;
};

// `height` is drawingHeight(...).
GlyphPlacement placeGlyph(StreamTag tag, const StreamItem& glyph, int pointSize, int height);

// `height` is measuringHeight(...).
int measureGlyphWidth(StreamTag tag, const StreamItem& glyph, int pointSize, int height);

// The width of one strip glyph in simple mode (end - start + 1), 0 for none.
int stripGlyphWidth(int glyph);

}  // namespace glyphtext
