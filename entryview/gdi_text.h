// Text measuring and drawing on a device context: 8-bit entry text is
// converted with the code page of the font's character set.
#pragma once

#include <string>
#include <string_view>

#include "glyph_text_calls.h"
#include "text_measurer.h"

namespace entryview {

// 128 -> 932, 134 -> 936, 136 -> 950, 0 -> 1252, anything else -> the system code page.
std::uint32_t codePageOfCharSet(BYTE charSet);
std::u16string toWindowText(BYTE charSet, std::string_view bytes);

// Fonts made from logical-font records, kept for the process: the platform
// opens the font's file for every font it creates, and an entry uses a
// handful of fonts thousands of times while it is measured and drawn. The
// returned font stays owned by the cache (never delete it); the cache is
// emptied when the library unloads.
HFONT cachedFont(const LOGFONT& font);
void releaseCachedFonts();

// Measures through the platform's text extent and GlyphText, with fonts from
// the cache.
class GdiMeasurer : public TextMeasurer {
 public:
  GdiMeasurer(HDC dc, const GlyphTextCalls& glyphText) : dc_(dc), glyphText_(glyphText) {}
  ~GdiMeasurer() override;
  GdiMeasurer(const GdiMeasurer&) = delete;
  GdiMeasurer& operator=(const GdiMeasurer&) = delete;

  Extent measureText(const LOGFONT& font, std::string_view bytes) override;
  Extent measurePhonetic(const Element& element, std::string_view bytes) override;

 private:
  void selectFont(const LOGFONT& font);
  Extent extentOf(BYTE charSet, std::string_view bytes);

  HDC dc_;
  const GlyphTextCalls& glyphText_;
  HFONT font_ = nullptr;  // selected now (owned by the cache)
  HGDIOBJ previous_ = nullptr;
};

// Draws 8-bit text at (x, y) in the selected font, transparently; a single-
// byte font's bytes of 0x81 and above are drawn one at a time. Returns the
// drawn width.
int drawEntryText(HDC dc, int x, int y, const LOGFONT& font, std::string_view bytes);

}  // namespace entryview
