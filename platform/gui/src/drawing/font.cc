/*
 * Turns a LOGFONT into glyph bitmaps and draws text with them. Font::get shares fonts between
 * equal requests; a new Font asks resolve_font for candidate files, hands them to a FaceSet and
 * works out the pixel size and the cell metrics. Measuring and drawing both go through
 * Font::glyph, which renders a character on first use and keeps the result. A glyph that fails to
 * load or render becomes an empty image with no advance, so the rest of the text is still drawn.
 */
#include "font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <mutex>

namespace platform::gui {

// The FreeType faces of one font request at one pixel size: the best face
// first, then fallbacks, each opened only when a character needs it.
class FaceSet {
 public:
  FaceSet(std::vector<FontFile> files, int pixels, bool bold, bool italic)
      : files_(std::move(files)), pixels_(std::max(pixels, 1)), bold_(bold), italic_(italic), entries_(files_.size()) {
    // Stops at the first file that opens. If none does, primary_ stays -1 and the set counts as
    // empty.
    for (std::size_t i = 0; i < files_.size() && primary_ < 0; ++i)
      if (open(i)) primary_ = int(i);
  }
  ~FaceSet() {
    for (auto& e : entries_)
      if (e.face) FT_Done_Face(e.face);
  }
  // The set owns its faces; a copy would pass the same ones to FT_Done_Face twice.
  FaceSet(const FaceSet&) = delete;
  FaceSet& operator=(const FaceSet&) = delete;

  bool empty() const { return primary_ < 0; }
  // Only for a set that is not empty, as primary_ is otherwise no valid index.
  FT_Face primary() const { return entries_[std::size_t(primary_)].face; }

  // The first face that has c, or the primary face (drawing its missing box).
  std::pair<std::size_t, FT_UInt> find(char32_t c) {
    for (std::size_t i = std::size_t(std::max(primary_, 0)); i < entries_.size(); ++i)
      if (FT_Face f = open(i))
        if (FT_UInt g = FT_Get_Char_Index(f, FT_ULong(c))) return {i, g};
    // Glyph index 0 is the face's own picture for a missing character.
    return {std::size_t(std::max(primary_, 0)), 0};
  }

  GlyphImage render(char32_t c) {
    GlyphImage out;
    if (empty()) return out;
    auto [i, index] = find(c);
    const Entry& e = entries_[i];
    if (FT_Load_Glyph(e.face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0) return out;
    FT_GlyphSlot slot = e.face->glyph;
    // Both effects change the loaded glyph, so they come before rendering. Emboldening also widens
    // the advance read below.
    if (e.embolden) FT_GlyphSlot_Embolden(slot);
    if (e.oblique) FT_GlyphSlot_Oblique(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = int(slot->bitmap.width);
    out.rows = int(slot->bitmap.rows);
    // The advance is in 1/64 pixel, and adding 32 rounds it to the nearest: 7.5 pixels are 480,
    // and (480 + 32) >> 6 = 8.
    out.advance = int((slot->advance.x + 32) >> 6);
    out.coverage.resize(std::size_t(out.width) * std::size_t(out.rows));
    // Copied pixel by pixel because FreeType's rows may be padded to pitch, while coverage is
    // packed to width.
    for (int y = 0; y < out.rows; ++y)
      for (int x = 0; x < out.width; ++x)
        out.coverage[std::size_t(y) * std::size_t(out.width) + std::size_t(x)] =
            slot->bitmap.buffer[y * slot->bitmap.pitch + x];
    return out;
  }

 private:
  struct Entry {
    FT_Face face = nullptr;
    bool tried = false;
    bool embolden = false;
    bool oblique = false;
  };

  FT_Face open(std::size_t i) {
    Entry& e = entries_[i];
    if (e.tried) return e.face;
    // Set before the attempt, so a file that cannot be opened is not tried again for each
    // character.
    e.tried = true;
    if (FT_New_Face(library(), files_[i].path.c_str(), files_[i].index, &e.face) != 0) {
      e.face = nullptr;
      return nullptr;
    }
    FT_Set_Pixel_Sizes(e.face, 0, FT_UInt(pixels_));
    // Weight and slant are imitated only when the face found does not have them already.
    e.embolden = bold_ && !(e.face->style_flags & FT_STYLE_FLAG_BOLD);
    e.oblique = italic_ && !(e.face->style_flags & FT_STYLE_FLAG_ITALIC);
    return e.face;
  }

  static FT_Library library() {
    static FT_Library lib = [] {
      FT_Library l = nullptr;
      FT_Init_FreeType(&l);
      return l;
    }();
    return lib;
  }

  std::vector<FontFile> files_;
  int pixels_;
  bool bold_, italic_;
  std::vector<Entry> entries_;
  int primary_ = -1;
};

namespace {

int default_pixels() { return 12; }

std::u16string face_name(const LOGFONT& lf) {
  std::u16string s;
  for (int i = 0; i < LF_FACESIZE && lf.lfFaceName[i]; ++i) s.push_back(lf.lfFaceName[i]);
  return s;
}

std::string font_key(const LOGFONT& lf) {
  // The key is the raw bytes of the whole structure, so characters after the end of the face name
  // count as well.
  std::string k(reinterpret_cast<const char*>(&lf), sizeof lf);
  return k;
}

}  // namespace

std::shared_ptr<Font> Font::get(const LOGFONT& logfont) {
  static std::mutex mutex;
  // Weak pointers let a font go once nobody uses it; its dead entry is replaced at the next
  // request.
  static std::map<std::string, std::weak_ptr<Font>> cache;
  std::lock_guard<std::mutex> lock(mutex);
  std::string key = font_key(logfont);
  if (auto it = cache.find(key); it != cache.end()) {
    if (auto f = it->second.lock()) return f;
    cache.erase(it);
  }
  std::shared_ptr<Font> f(new Font(logfont));
  cache[key] = f;
  // Programs create a font for each measurement and delete it right after;
  // the most recent fonts stay realised so that this costs nothing.
  static std::deque<std::shared_ptr<Font>> recent;
  recent.push_back(f);
  // The queue follows creation, not last use. A font dropped here lives on, and can still be found
  // in the cache, while someone else holds it.
  if (recent.size() > 48) recent.pop_front();
  return f;
}

Font::Font(const LOGFONT& lf) : logfont_(lf) {
  FontRequest request{face_name(lf), lf.lfWeight == 0 ? 400 : int(lf.lfWeight), lf.lfItalic != 0, lf.lfCharSet};
  std::vector<FontFile> files = resolve_font(request);
  bool bold = request.weight >= 600;
  // A negative height is the em size itself, so -13 gives 13 pixels; zero takes the default.
  int pixels = lf.lfHeight < 0 ? -lf.lfHeight : default_pixels();
  if (lf.lfHeight > 0 && !files.empty()) {
    // A positive height is the cell height: scale the em so that ascent +
    // descent of the primary face fits it.
    FaceSet probe({files.front()}, 100, false, false);
    if (!probe.empty()) {
      FT_Face f = probe.primary();
      // The descender is negative, so subtracting it adds its depth. With 900, -300 and 1000 units
      // per em the cell is 1.2 em, and a height of 25 gives floor(25 / 1.2) = 20 pixels.
      double cell = double(f->ascender - f->descender) / f->units_per_EM;
      pixels = std::max(1, int(std::floor(lf.lfHeight / cell)));
    } else {
      pixels = lf.lfHeight;
    }
  }
  faces_ = std::make_shared<FaceSet>(files, pixels, bold, request.italic);
  if (faces_->empty()) return;
  FT_Face p = faces_->primary();
  if (FT_IS_SCALABLE(p)) {
    ascent_ = int(std::ceil(double(p->ascender) * pixels / p->units_per_EM));
    descent_ = int(std::ceil(double(-p->descender) * pixels / p->units_per_EM));
  } else {
    ascent_ = int(p->size->metrics.ascender >> 6);
    descent_ = int((-p->size->metrics.descender) >> 6);
  }
  if (lf.lfHeight > 0) {
    // Keep the cell exactly the height asked for.
    int extra = lf.lfHeight - (ascent_ + descent_);
    ascent_ += extra;
  }
  average_width_ = advance(U'x');
}

const GlyphImage& Font::glyph(char32_t c) {
  auto it = glyphs_.find(c);
  if (it == glyphs_.end()) it = glyphs_.emplace(c, faces_->render(c)).first;
  // The reference outlives later insertions, since an unordered_map does not move its elements
  // when it grows.
  return it->second;
}

bool Font::has_glyph(char32_t c) { return !faces_->empty() && faces_->find(c).second != 0; }

int Font::advance(char32_t c) {
  if (faces_->empty() || c == U'\r' || c == U'\n') return 0;
  return glyph(c).advance;
}

int Font::draw(Surface& s, const Region& clip, int x, int y, const std::u32string& text, std::uint32_t rgb) {
  if (faces_->empty()) return x;
  // y is the top of the cell, while a glyph's top counts upwards from the baseline and is
  // therefore subtracted below.
  int baseline = y + ascent_;
  int start = x;
  for (char32_t c : text) {
    if (c == U'\r' || c == U'\n') continue;
    const GlyphImage& g = glyph(c);
    for (int row = 0; row < g.rows; ++row)
      for (int col = 0; col < g.width; ++col)
        s.blend(clip, x + g.left + col, baseline - g.top + row, rgb,
                g.coverage[std::size_t(row) * std::size_t(g.width) + std::size_t(col)]);
    x += g.advance;
  }
  if (logfont_.lfUnderline || logfont_.lfStrikeOut) {
    int thickness = std::max(1, height() / 14);
    if (logfont_.lfUnderline) s.fill(clip, {start, baseline + 1, x, baseline + 1 + thickness}, rgb);
    if (logfont_.lfStrikeOut) s.fill(clip, {start, baseline - ascent_ / 3, x, baseline - ascent_ / 3 + thickness}, rgb);
  }
  return x;
}

std::u32string Font::decode(const char16_t* text, std::size_t count) {
  std::u32string out;
  for (std::size_t i = 0; i < count; ++i) {
    char32_t c = text[i];
    // Joins a surrogate pair: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A lone
    // half passes through unchanged, and the test on i + 1 keeps the look-ahead inside count.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace platform::gui
