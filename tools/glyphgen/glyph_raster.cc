/*
 * Renders a symbol by finding each code point in the first font that has it, copying FreeType's
 * one-bit bitmap into a piece placed relative to a moving pen, and merging the pieces into one
 * image cropped to its ink. The fonts are opened once and held in Faces; every render changes
 * their size, transform and glyph slot, so one GlyphRaster must not render on two threads at once.
 * The result is written only after all code points have rendered, so a failure leaves it as it
 * was.
 */
#include "glyph_raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cstdio>

namespace glyphgen {

// Owns the FreeType handles, so an early return from open releases them too. Faces go before the
// library, because FT_Done_FreeType destroys the faces still open and would leave their handles
// dangling.
struct GlyphRaster::Faces {
  FT_Library library = nullptr;
  std::vector<FT_Face> faces;
  ~Faces() {
    for (FT_Face face : faces) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

GlyphRaster::GlyphRaster(std::unique_ptr<Faces> faces) : faces_(std::move(faces)) {}
// Defined here because unique_ptr needs the complete Faces type to delete it, and the header only
// declares it.
GlyphRaster::~GlyphRaster() = default;

std::unique_ptr<GlyphRaster> GlyphRaster::open(const std::vector<std::string>& fontPaths, std::string* error) {
  auto faces = std::make_unique<Faces>();
  if (FT_Init_FreeType(&faces->library) != 0) {
    *error = "FreeType does not start";
    return nullptr;
  }
  for (const auto& path : fontPaths) {
    FT_Face face = nullptr;
    // A font that does not open is passed over without a message; open fails only when none is
    // left.
    if (!path.empty() && FT_New_Face(faces->library, path.c_str(), 0, &face) == 0) {
      faces->faces.push_back(face);
    }
  }
  if (faces->faces.empty()) {
    *error = "no font opens (tried " + std::to_string(fontPaths.size()) + " paths)";
    return nullptr;
  }
  return std::unique_ptr<GlyphRaster>(new GlyphRaster(std::move(faces)));
}

namespace {

// A rendered piece placed relative to the pen: left/top from the bitmap.
struct Piece {
  int left = 0;
  int top = 0;  // rows above the baseline
  int width = 0;
  int rows = 0;
  std::vector<unsigned char> ink;
};

}  // namespace

bool GlyphRaster::render(const std::vector<char32_t>& codepoints, int pixels, Ink* out, std::string* error,
                         double widen) {
  // The matrix is 16.16 fixed point and scales x alone: a widen of 1.25 becomes 81920.
  FT_Matrix stretch{FT_Fixed(widen * 0x10000 + 0.5), 0, 0, 0x10000};
  std::vector<Piece> pieces;
  int pen = 0;
  for (char32_t cp : codepoints) {
    if (cp == U' ') {
      pen += std::max(3, pixels / 3);
      continue;
    }
    FT_Face face = nullptr;
    FT_UInt index = 0;
    for (FT_Face candidate : faces_->faces) {
      // Index 0 means the font lacks the character, so the search moves on to the next font.
      index = FT_Get_Char_Index(candidate, cp);
      if (index != 0) {
        face = candidate;
        break;
      }
    }
    if (!face) {
      char name[16];
      std::snprintf(name, sizeof name, "U+%04X", unsigned(cp));
      *error = std::string("no font has ") + name;
      return false;
    }
    FT_Set_Transform(face, widen == 1.0 ? nullptr : &stretch, nullptr);
    const bool loaded = FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels)) == 0 &&
                        FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) == 0;
    // Reset before the result is tested, so that a failed load does not leave the face stretched
    // either.
    FT_Set_Transform(face, nullptr, nullptr);
    if (!loaded) {
      *error = "FreeType cannot render U+" + std::to_string(unsigned(cp));
      return false;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Piece piece;
    piece.left = pen + face->glyph->bitmap_left;
    piece.top = face->glyph->bitmap_top;
    piece.width = int(bitmap.width);
    piece.rows = int(bitmap.rows);
    piece.ink.resize(size_t(piece.width) * size_t(piece.rows));
    for (int y = 0; y < piece.rows; ++y) {
      // Rows may be padded, so they are stepped by pitch, not width. The leftmost pixel is the
      // high bit: x = 10 is bit 5 of byte 1.
      const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
      for (int x = 0; x < piece.width; ++x) {
        piece.ink[size_t(y) * size_t(piece.width) + size_t(x)] = (row[x / 8] >> (7 - x % 8)) & 1;
      }
    }
    // The advance is in 1/64 pixel, so 640 moves the pen by 10.
    pen += int(face->glyph->advance.x >> 6);
    pieces.push_back(std::move(piece));
  }

  // Crop to the inked box; a blank result keeps the pen width.
  int minX = INT_MAX, maxX = INT_MIN, maxTop = INT_MIN, minBottom = INT_MAX;
  for (const Piece& p : pieces) {
    for (int y = 0; y < p.rows; ++y) {
      for (int x = 0; x < p.width; ++x) {
        if (!p.ink[size_t(y) * size_t(p.width) + size_t(x)]) continue;
        minX = std::min(minX, p.left + x);
        maxX = std::max(maxX, p.left + x);
        // With top 11 and 14 fully inked rows, the levels run from 11 down to -2, which gives a
        // height of 14 with 11 rows above the baseline.
        maxTop = std::max(maxTop, p.top - y);
        minBottom = std::min(minBottom, p.top - y);
      }
    }
  }
  *out = Ink();
  if (minX == INT_MAX) {
    out->width = std::max(pen, 3);
    return true;
  }
  out->width = maxX - minX + 1;
  out->above = maxTop;
  out->height = maxTop - minBottom + 1;
  out->ink.assign(size_t(out->width) * size_t(out->height), 0);
  for (const Piece& p : pieces) {
    for (int y = 0; y < p.rows; ++y) {
      for (int x = 0; x < p.width; ++x) {
        // Blank pixels are skipped, not copied, so where pieces overlap, one cannot erase
        // another's ink.
        if (!p.ink[size_t(y) * size_t(p.width) + size_t(x)]) continue;
        int ox = p.left + x - minX;
        int oy = maxTop - (p.top - y);
        out->ink[size_t(oy) * size_t(out->width) + size_t(ox)] = 1;
      }
    }
  }
  return true;
}

}  // namespace glyphgen
