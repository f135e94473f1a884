// Fonts of GlyphText's text runs and of its glyph-height measure.
//
// Text runs use a face chosen by language: the library's localised Asian
// face names (string entries 1-3, by the system's default locale, as
// resource languages were chosen on the device) or "Arial" for Latin, with
// "Arial Narrow" for Japanese-dictionary Latin (run type 5) beside a large
// selected font. Heights are -(point size x vertical dots per inch / 72).
#pragma once

#include <string>

#include "platform/win_gdi.h"

namespace glyphtext {

// String entries 1 (Traditional Chinese face), 2 (Simplified) and 3
// (Japanese) as the system's default locale shows them; empty for others.
std::u16string asianFaceName(int entry);

struct RunFont {
  std::u16string face;
  BYTE charSet = DEFAULT_CHARSET;
  std::uint32_t codePage = 0;  // to convert the run's bytes to UTF-16
  int yShift = 0;              // -3 for the "Arial Narrow" case
};

// The font of a text run of `language` and `runType`; for Latin it measures
// "ABC" in the font selected in `hdc` now.
RunFont chooseRunFont(HDC hdc, int language, int runType);

// Selects a font of the face, character set and point size for the life of
// the object. Fonts are kept by the library between calls (a few dozen at
// most, never selected anywhere outside a call), because making a font
// afresh costs the platform a face load of about a millisecond and the entry
// view calls once per phonetic run.
class ScopedFont {
 public:
  ScopedFont(HDC hdc, const std::u16string& face, BYTE charSet, int pointSize);
  ~ScopedFont();
  ScopedFont(const ScopedFont&) = delete;
  ScopedFont& operator=(const ScopedFont&) = delete;
  bool ok() const { return font_ != nullptr; }

 private:
  HDC hdc_;
  HFONT font_;
  HGDIOBJ previous_ = nullptr;
};

// The height of "ABC" in the font selected in `hdc` (0 when it cannot be measured).
int selectedAbcHeight(HDC hdc);

// The height of "ABC" in an "Arial" font of `pointSize` (kept per pixel height).
int arialAbcHeight(HDC hdc, int pointSize);

}  // namespace glyphtext
