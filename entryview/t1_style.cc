/*
 * Builds the complete text style for a run from its style letter, font class, languages and
 * resolution. A base font is chosen from the class and languages first, then the style letter
 * changes parts of it, and the small-digit height is set last. The order matters: several letters
 * look at the character set the base step chose, and the digit height must win over heights set by
 * a letter. No state is kept between calls.
 */
#include "t1_style.h"

#include <cstring>

namespace entryview {
namespace {

constexpr const char* kTimes = "Times New Roman";
constexpr const char* kArial = "Arial";

// The default branch also takes kClassPhoneticPair. Language code 2 on either side selects the
// GB2312 font; the default languages, 1 and 3, give Big5.
void baseFont(TextStyle& style, const StyleInputs& in) {
  style.font.lfHeight = fontHeightForPoints(10, in.dpiY);
  style.font.lfWeight = FW_NORMAL;
  switch (in.fontClass) {
    case kClassLatin:
    case kClassAscii:
      setFaceName(style.font, kArial);
      style.font.lfCharSet = ANSI_CHARSET;
      break;
    case kClassSymbol:
      setFaceName(style.font, "phony");
      style.font.lfCharSet = SYMBOL_CHARSET;
      break;
    default:
      if (in.sourceLanguage != 2 && in.targetLanguage != 2) {
        setFaceName(style.font, kBig5Face);
        style.font.lfCharSet = CHINESEBIG5_CHARSET;
      } else {
        setFaceName(style.font, "MS SONG");
        style.font.lfCharSet = GB2312_CHARSET;
      }
  }
}

void applyStyleLetter(TextStyle& style, const StyleInputs& in) {
  LOGFONT& font = style.font;
  switch (in.styleLetter) {
    case '#':
      style.colour = 0x0056AC00;
      font.lfWeight = FW_BOLD;
      style.glyphSize = 10;
      break;
    case '%':
      style.colour = 0x00008000;
      font.lfCharSet = CHINESEBIG5_CHARSET;
      setFaceName(font, kBig5Face);
      break;
    case '*':
      style.colour = 0x00802000;
      font.lfWeight = FW_BOLD;
      break;
    case '-':
      font.lfHeight = fontHeightForPoints(12, in.dpiY);
      font.lfWeight = 900;
      style.colour = 0;
      break;
    case '?':
    case 'P':
    case 'Q':
    case 'V':
      setFaceName(font, kTimes);
      style.colour = 0x00808000;
      style.indentMode = 2;
      break;
    case '@':
      style.colour = 0x00FF00FF;
      font.lfItalic = 1;
      font.lfCharSet = ANSI_CHARSET;
      setFaceName(font, kTimes);
      // An "@" span is indented only when it was opened inside a "K" or "L" style; with savedStyle
      // 0 the mode stays 0.
      if (in.savedStyle == 'K' || in.savedStyle == 'L') style.indentMode = 2;
      break;
    case 'B':
      font.lfWeight = FW_BOLD;
      style.colour = 0x00406000;
      break;
    case 'F': style.colour = 0x00406000; break;
    case 'G':
      setFaceName(font, kArial);
      style.colour = 0x00406000;
      break;
    case 'H':
      style.colour = 0x000000FF;
      // The character set test limits the face change to ANSI runs; a Chinese or symbol run keeps
      // the face baseFont gave it.
      if (font.lfCharSet == ANSI_CHARSET) setFaceName(font, kArial);
      break;
    case 'I':
      if (font.lfCharSet == ANSI_CHARSET) setFaceName(font, kTimes);
      break;
    case 'J':
      style.colour = 0x00802000;
      setFaceName(font, kTimes);
      break;
    case 'K':
      style.colour = 0x00802000;
      style.indentMode = 2;
      if (font.lfCharSet == ANSI_CHARSET) setFaceName(font, kTimes);
      break;
    case 'L':
      style.colour = 0x00000080;
      font.lfHeight = fontHeightForPoints(9, in.dpiY);
      style.indentMode = 2;
      style.glyphSize = 9;
      break;
    case 'M':
    case 'N':
      style.indentMode = 0;
      style.glyphSize = 10;
      break;
    case 'O':
    case 'Y': setFaceName(font, kTimes); break;
    default: break;
  }
}

}  // namespace

// Integer division drops the fraction before the sign is applied: 10 points at 96 dpi is 960 / 72
// = 13, so -13. A negative lfHeight asks for character height rather than cell height.
LONG fontHeightForPoints(int points, int dpiY) { return -LONG(points * dpiY / 72); }

// Clearing the whole array and copying at most LF_FACESIZE - 1 characters leaves a terminating
// zero even when the name is cut.
void setFaceName(LOGFONT& font, const char* face) {
  std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
  for (int i = 0; i < LF_FACESIZE - 1 && face[i]; ++i)
    font.lfFaceName[i] = char16_t(static_cast<unsigned char>(face[i]));
}

TextStyle t1Style(const StyleInputs& inputs) {
  TextStyle style;
  baseFont(style, inputs);
  applyStyleLetter(style, inputs);
  if (inputs.digitSmall) style.font.lfHeight = fontHeightForPoints(8, inputs.dpiY);
  return style;
}

}  // namespace entryview
