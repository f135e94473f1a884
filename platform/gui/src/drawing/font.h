// A logical font realised at one pixel size: metrics, measuring and drawing
// of UTF-16 text with FreeType, with per-character fallback faces.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "font_mapper.h"
#include "platform/win_types.h"
#include "surface.h"

namespace platform::gui {

struct GlyphImage {
  int left = 0, top = 0;  // bitmap offset from the pen position on the baseline
  int width = 0, rows = 0;
  int advance = 0;  // pixels
  std::vector<std::uint8_t> coverage;
};

class FaceSet;

class Font {
 public:
  // Never fails while any font is installed; with none, text has no width.
  static std::shared_ptr<Font> get(const LOGFONT& logfont);

  int ascent() const { return ascent_; }
  int descent() const { return descent_; }
  int height() const { return ascent_ + descent_; }
  int average_width() const { return average_width_; }
  const LOGFONT& logfont() const { return logfont_; }

  int advance(char32_t c);
  // Draws one line of text with its cell's top-left at (x, y); returns the end x.
  int draw(Surface& s, const Region& clip, int x, int y, const std::u32string& text, std::uint32_t rgb);

  static std::u32string decode(const char16_t* text, std::size_t count);
  // Whether the face chosen for c is a real face that has it (not a missing box).
  bool has_glyph(char32_t c);

 private:
  explicit Font(const LOGFONT& logfont);
  const GlyphImage& glyph(char32_t c);

  LOGFONT logfont_;
  std::shared_ptr<FaceSet> faces_;
  int ascent_ = 0, descent_ = 0, average_width_ = 0;
  std::unordered_map<char32_t, GlyphImage> glyphs_;
};

}  // namespace platform::gui
