// Builds the library's glyph artwork: the phonetic strip (662 x 17), its
// white-on-black twin (663 x 17), the glyph sheet (854 x 476) and the five
// metric tables, from the two code tables and a font.
//
// Sheet layout: extension set n at 16 px in rows 16(n-1)..+15 and at 12 px in
// rows 12n+228..+11; the phonetic row at 16 px in rows 420..435 (the same
// columns as the strip) and at 12 px in rows 452..463. Glyphs of run type
// "C" are set 1's indexes 64..95; they are drawn from set 2's rows, so their
// images sit in both set 1's and set 2's rows, in columns set 2 leaves free.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "code_tables.h"
#include "glyph_raster.h"

namespace glyphgen {

// ink[y * width + x] = 1 for a black (glyph) pixel.
struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> ink;
  Canvas(int w, int h) : width(w), height(h), ink(size_t(w) * size_t(h), 0) {}
  void set(int x, int y) {
    if (x >= 0 && y >= 0 && x < width && y < height) ink[size_t(y) * size_t(width) + size_t(x)] = 1;
  }
  bool at(int x, int y) const { return ink[size_t(y) * size_t(width) + size_t(x)] != 0; }
};

using Pair = std::array<int, 2>;  // start, end (inclusive)

struct GlyphArt {
  Canvas strip{662, 17};
  Canvas stripInverse{663, 17};  // ink here means white
  Canvas sheet{854, 476};
  std::array<Pair, 73> stripMetrics{};  // by glyph 1..72; invalid {-1, -1}
  std::array<Pair, 65> phonetic16{};    // by glyph 1..64; invalid {0, 0}
  std::array<Pair, 65> phonetic12{};
  std::array<std::array<Pair, 96>, 7> extension16{};  // [set - 1][index]
  std::array<std::array<Pair, 96>, 7> extension12{};
  int phoneticEm16 = 0, phoneticEm12 = 0, extensionEm16 = 0, extensionEm12 = 0;
};

// Fails with a message (empty on success).
std::string buildGlyphArt(const std::vector<PhoneticCode>& codes, const std::vector<ExtensionGlyph>& extensions,
                          GlyphRaster& raster, GlyphArt* art);

}  // namespace glyphgen
