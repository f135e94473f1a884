// Test helper: a fixed-pitch measurer. Single-byte characters are 6 pixels
// wide, double-byte characters 12, phonetic pairs 8; a line of text is as
// tall as the font's character height plus 3.
#pragma once

#include "text_measurer.h"

namespace entryview::testing {

class FakeMeasurer : public TextMeasurer {
 public:
  int calls = 0;
  bool glyphTextMissing = false;

  Extent measureText(const LOGFONT& font, std::string_view bytes) override {
    ++calls;
    bytes = withoutLineBreak(bytes);
    const bool wide = isDoubleByteCharSet(font.lfCharSet);
    int width = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (wide && static_cast<unsigned char>(bytes[i]) >= 0x80) {
        width += 12;
        ++i;
      } else {
        width += 6;
      }
    }
    const int em = font.lfHeight < 0 ? -font.lfHeight : (font.lfHeight ? font.lfHeight : 10);
    return {width, em + 3};
  }
  Extent measurePhonetic(const Element& element, std::string_view bytes) override {
    ++calls;
    if (glyphTextMissing) return {};
    bytes = withoutLineBreak(bytes);
    int width = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (static_cast<unsigned char>(bytes[i]) >= 0x80) ++i;
      width += 8;
    }
    return {width, 16};
  }
};

}  // namespace entryview::testing
