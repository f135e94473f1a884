// Monochrome, hinted rendering of single symbols with FreeType.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace glyphgen {

// One rendered symbol: its inked columns only (no side bearings), `above`
// rows above the baseline and height - above below it. ink[y * width + x] is
// 1 for a black pixel. A blank symbol (a space) has height 0 and a width.
struct Ink {
  int width = 0;
  int height = 0;
  int above = 0;
  std::vector<unsigned char> ink;
  bool at(int x, int y) const { return ink[size_t(y) * size_t(width) + size_t(x)] != 0; }
};

class GlyphRaster {
 public:
  // Opens the fonts in order of preference; a symbol missing from the first
  // comes from the next. Fails (empty result, message in *error) when none opens.
  static std::unique_ptr<GlyphRaster> open(const std::vector<std::string>& fontPaths, std::string* error);
  ~GlyphRaster();
  GlyphRaster(const GlyphRaster&) = delete;
  GlyphRaster& operator=(const GlyphRaster&) = delete;

  // Renders the code points side by side at an em size of `pixels`, their
  // outlines stretched sideways by `widen` (1 keeps the font's shapes). Fails
  // with a message when no font has one of them.
  bool render(const std::vector<char32_t>& codepoints, int pixels, Ink* out, std::string* error, double widen = 1.0);

 private:
  struct Faces;
  explicit GlyphRaster(std::unique_ptr<Faces> faces);
  std::unique_ptr<Faces> faces_;
};

}  // namespace glyphgen
