// Fonts, colours and indents of the T1 tilde dialect's style letters.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

namespace entryview {

// Font classes: what kind of bytes a sub-run holds.
enum FontClass : int {
  kClassDoubleByte = 0,  // Chinese (Big5 or GB2312)
  kClassLatin = 1,       // header lines of English entries
  kClassSymbol = 2,
  kClassAscii = 10,
  kClassPhoneticPair = 11,
};

// The Traditional-Chinese face asked for Big5 text; the font mapper picks an
// installed font for it.
inline constexpr const char* kBig5Face = "MingLiU";

struct StyleInputs {
  char styleLetter = 0;
  char savedStyle = 0;  // style outside a nested "%" / "@" span
  int fontClass = kClassAscii;
  bool digitSmall = false;  // an 8-point sense number
  std::uint8_t sourceLanguage = 1;
  std::uint8_t targetLanguage = 3;
  int dpiY = 96;
};

struct TextStyle {
  LOGFONT font{};
  COLORREF colour = 0;
  std::int8_t indentMode = 0;
  int glyphSize = 10;
};

TextStyle t1Style(const StyleInputs& inputs);

// -(points x dpi / 72), truncated toward zero.
LONG fontHeightForPoints(int points, int dpiY);
void setFaceName(LOGFONT& font, const char* face);

}  // namespace entryview
