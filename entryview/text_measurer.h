// How layout learns the size of text. The view measures through the
// platform's text-extent call and GlyphText; tests use a fixed-pitch fake.
#pragma once

#include <string_view>

#include "element.h"
#include "platform/win_types.h"

namespace entryview {

struct Extent {
  int width = 0;
  int height = 0;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Size of `bytes` (8-bit text in the code page of the font's character
  // set) drawn in `font`. A trailing CR LF takes no room.
  virtual Extent measureText(const LOGFONT& font, std::string_view bytes) = 0;
  // Size of phonetic bytes as GlyphText draws them with the element's run
  // type, language and glyph size; zero when GlyphText is absent.
  virtual Extent measurePhonetic(const Element& element, std::string_view bytes) = 0;
};

// Character sets whose bytes 0x80 and above start a two-byte character.
inline bool isDoubleByteCharSet(BYTE charSet) {
  return charSet == SHIFTJIS_CHARSET || charSet == GB2312_CHARSET || charSet == CHINESEBIG5_CHARSET;
}

// Strips one trailing CR LF (or a lone trailing CR) from `bytes`.
inline std::string_view withoutLineBreak(std::string_view bytes) {
  if (bytes.size() >= 2 && bytes[bytes.size() - 2] == '\r' && bytes.back() == '\n')
    bytes.remove_suffix(2);
  else if (!bytes.empty() && bytes.back() == '\r')
    bytes.remove_suffix(1);
  return bytes;
}

}  // namespace entryview
