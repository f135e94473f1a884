// The library's glyph artwork and metric tables, generated at build time by
// tools/glyphgen from phonetic_codes.tsv and extension_sets.tsv.
//
// Images are monochrome, rows top-down, each row `stride` bytes (padded to
// 16 bits, as CreateBitmap takes them), the leftmost pixel in the high bit; a
// 1 bit is white and a 0 bit black, as in a 1-bit bitmap whose palette is
// black, white. Metric pairs give the first and last
// column (inclusive) of a glyph's cell in its bitmap row; the last column of
// every cell is blank.
#pragma once

#include <cstdint>

namespace glyphtext {

struct MonoImage {
  int width;
  int height;
  int stride;
  const std::uint8_t* bits;

  bool isWhite(int x, int y) const { return (bits[y * stride + x / 8] >> (7 - x % 8)) & 1; }
};

struct StripPair {
  std::int32_t start;  // -1: no glyph
  std::int32_t end;
};

struct SheetPair {
  std::uint16_t start;  // 0: no glyph
  std::uint16_t end;
};

// Bitmap 101: 662 x 17, the phonetic strip, black on white (glyph rows 1..16).
extern const MonoImage kPhoneticStrip;
// Bitmap 103: 663 x 17, the same strip white on black.
extern const MonoImage kPhoneticStripInverse;
// Bitmap 102: 854 x 476, the glyph sheet (see docs/glyph-sheet.md).
extern const MonoImage kGlyphSheet;

// Indexed by glyph code; entry 0 is unused and invalid.
extern const StripPair kStripMetrics[73];
extern const SheetPair kPhonetic16Metrics[65];
extern const SheetPair kPhonetic12Metrics[65];
// Indexed by [set - 1][index].
extern const SheetPair kExtension16Metrics[7][96];
extern const SheetPair kExtension12Metrics[7][96];

// Sheet rows of each part.
inline constexpr int kPhonetic16Row = 420;
inline constexpr int kPhonetic12Row = 452;
inline constexpr int extension16Row(int set) { return 16 * (set - 1); }
inline constexpr int extension12Row(int set) { return 12 * set + 228; }
// Run-type "C" glyphs: set 1's pairs 63 + code, drawn from these rows.
inline constexpr int kCodeGlyph16Row = 16;
inline constexpr int kCodeGlyph12Row = 252;

}  // namespace glyphtext
