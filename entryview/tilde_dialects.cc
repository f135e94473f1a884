/*
 * Supplies one code table per tilde dialect, and the fonts, colours and indents of the dialects
 * other than T1. A table starts with its 128 characters as plain content, and the builders
 * overwrite the ones that act as codes. It also carries the pointer to its style function, so
 * tildeDialect gives access to both. The style functions start from a 12-point base font and
 * adjust it by style letter; T2 and T4 shrink small digits last.
 */
#include "tilde_dialect.h"

#include <string_view>

namespace entryview {
namespace {

constexpr const char* kTimes = "Times New Roman";
constexpr const char* kArial = "Arial";

// The codes must be 7-bit characters, since each one is an index into the 128 entries. A later
// call for the same character replaces the earlier entry. With style left at 0 the code character
// itself is the style letter.
void set(TildeDialect& d, std::string_view codes, CodeAction action, char style = 0) {
  for (char c : codes) d.codes[std::size_t(c)] = {action, style};
}

TildeDialect makeT1() {
  TildeDialect d;
  d.name = Dialect::kT1;
  d.style = t1Style;
  d.codes[0x01] = {CodeAction::kStoreImage};
  d.codes[0x02] = {CodeAction::kDiagram};
  set(d, "!", CodeAction::kEnd);
  set(d, "#$&*+?BCDEFGHIJMNPWYZ^", CodeAction::kStyleReset);
  set(d, "V", CodeAction::kStyleReset, 'P');
  set(d, "LOQSU", CodeAction::kStyle);
  set(d, "K", CodeAction::kSampleK);
  set(d, "R", CodeAction::kSampleR);
  set(d, "%@", CodeAction::kNested);
  set(d, "-", CodeAction::kHeader);
  set(d, "T", CodeAction::kSkipOne);
  set(d, "X", CodeAction::kRestart);
  set(d, "~", CodeAction::kTilde);
  return d;
}

// There is no entry for "~" here, so a doubled tilde falls under the default kContent, while the
// other three dialects map it to kTilde.
TildeDialect makeT5() {
  TildeDialect d;
  d.name = Dialect::kT5;
  d.style = t5Style;
  d.headerKeepsStyle = true;
  d.sampleToggles = false;
  d.codes[0x01] = {CodeAction::kStoreImage};
  d.codes[0x02] = {CodeAction::kDiagram};
  set(d, "!", CodeAction::kEnd);
  set(d, "BFI+*P", CodeAction::kStyleReset);
  set(d, "M", CodeAction::kSampleK, 'M');
  set(d, "?", CodeAction::kSampleR, 'R');
  set(d, "@$&^", CodeAction::kNested);
  set(d, "-", CodeAction::kHeader);
  return d;
}

// No code here is a kStyleReset or opens a sample block: the style letters end the run but leave
// the sample state as it was.
TildeDialect makeT4() {
  TildeDialect d;
  d.name = Dialect::kT4;
  d.style = t4Style;
  d.sampleToggles = false;
  // Written as byte escapes so that the encoding of the source file cannot change them.
  d.styleLabel = "\xB5\xA7\xBC\xC6: ";
  d.codes[0x01] = {CodeAction::kStoreImage};
  d.codes[0x02] = {CodeAction::kDiagram};
  set(d, "!", CodeAction::kEnd);
  // "C", "D" and "B" end the run; it restarts after the code, so the text
  // that follows is shown.
  set(d, "FHIJELCD", CodeAction::kStyle);
  set(d, "B", CodeAction::kRestart);
  set(d, "-", CodeAction::kHeader);
  set(d, "~", CodeAction::kTilde);
  return d;
}

// Differs from T1 in some letters: "V" keeps its own style instead of becoming 'P', "B" becomes
// 'b', for which t2Style has no case, so it gets the base font, and "T" skips no byte.
TildeDialect makeT2() {
  TildeDialect d;
  d.name = Dialect::kT2;
  d.style = t2Style;
  d.headerKeepsStyle = true;
  d.pronunciationLabels = false;
  d.dropNestedAfterBreak = true;
  set(d, "!", CodeAction::kEnd);
  set(d, "#+?DFHIJMPWYZ^", CodeAction::kStyleReset);
  set(d, "V", CodeAction::kStyleReset, 'V');
  set(d, "B", CodeAction::kStyleReset, 'b');
  set(d, "CE", CodeAction::kStyleOrDrop);
  set(d, "L", CodeAction::kStyle);
  set(d, "K", CodeAction::kSampleK);
  set(d, "R", CodeAction::kSampleR);
  set(d, "&", CodeAction::kNested);
  set(d, "-", CodeAction::kHeader);
  set(d, "T", CodeAction::kSkipNone);
  set(d, "X", CodeAction::kRestart);
  set(d, "~", CodeAction::kTilde);
  return d;
}

// Base font of the 12-point dialects: Latin classes "Arial", the rest the
// given double-byte face.
void base12(TextStyle& style, const StyleInputs& in, const char* face, BYTE charSet) {
  style.font.lfHeight = fontHeightForPoints(12, in.dpiY);
  style.font.lfWeight = FW_NORMAL;
  // Kept apart from the font height: points() does not touch it, so a style that shrinks phonetic
  // glyphs too has to set both.
  style.glyphSize = 12;
  if (in.fontClass == kClassDoubleByte) {
    setFaceName(style.font, face);
    style.font.lfCharSet = charSet;
  } else {
    setFaceName(style.font, kArial);
    style.font.lfCharSet = ANSI_CHARSET;
  }
}

void points(TextStyle& style, const StyleInputs& in, int size) {
  style.font.lfHeight = fontHeightForPoints(size, in.dpiY);
}

}  // namespace

const TildeDialect& tildeDialect(Dialect dialect) {
  // Built on the first call and kept until the process ends, so a returned reference can be held.
  static const TildeDialect t1 = makeT1(), t2 = makeT2(), t4 = makeT4(), t5 = makeT5();
  switch (dialect) {
    case Dialect::kT2: return t2;
    case Dialect::kT4: return t4;
    case Dialect::kT5: return t5;
    default: return t1;
  }
}

TextStyle t5Style(const StyleInputs& in) {
  TextStyle style;
  // One side in language 2 is enough to switch double-byte text to the GB2312 face: source 2 and
  // target 0 give false, source 0 and target 1 give true.
  const bool chinese = in.sourceLanguage != 2 && in.targetLanguage != 2;
  base12(style, in, chinese ? kBig5Face : "MS SONG", chinese ? CHINESEBIG5_CHARSET : GB2312_CHARSET);
  LOGFONT& font = style.font;
  // Taken before the switch, because cases such as '$' overwrite lfCharSet; it tells the class of
  // the base font.
  const bool latin = font.lfCharSet == ANSI_CHARSET;
  switch (in.styleLetter) {
    case '#':
      style.colour = 0x0056AC00;
      font.lfWeight = FW_BOLD;
      break;
    case '$':
    case '&':
      points(style, in, 8);
      font.lfItalic = 1;
      font.lfCharSet = ANSI_CHARSET;
      setFaceName(font, kTimes);
      // 'K' and 'L' indent with mode 2 themselves, so a span nested in one of them takes the same
      // mode to match the text around it.
      if (in.savedStyle == 'K' || in.savedStyle == 'L') style.indentMode = 2;
      break;
    case '*':
      style.colour = 0x00802000;
      font.lfWeight = FW_BOLD;
      break;
    case '?':
    case 'P':
    case 'Q':
      points(style, in, 14);
      setFaceName(font, kTimes);
      style.colour = 0x00808000;
      style.indentMode = 2;
      break;
    case '@':
      style.colour = 0x00FF00FF;
      font.lfItalic = 1;
      font.lfCharSet = ANSI_CHARSET;
      setFaceName(font, kTimes);
      if (in.savedStyle == 'K' || in.savedStyle == 'L') style.indentMode = 2;
      break;
    case 'B':
      points(style, in, 14);
      font.lfWeight = FW_BOLD;
      style.colour = 0x000000FF;
      break;
    case 'F': style.colour = 0x000000FF; break;
    case 'G':
      setFaceName(font, kArial);
      points(style, in, 12);
      style.colour = 0x00406000;
      break;
    case 'H':
      style.colour = 0x000000FF;
      points(style, in, 11);
      if (latin) setFaceName(font, kArial);
      break;
    case 'I':
      if (latin) {
        setFaceName(font, kTimes);
        points(style, in, 13);
      }
      break;
    case 'J':
      style.colour = 0x00802000;
      setFaceName(font, kTimes);
      points(style, in, 14);
      break;
    case 'K':
      style.colour = 0x00802000;
      style.indentMode = 2;
      if (latin) setFaceName(font, kTimes);
      break;
    case 'L':
      style.colour = 0x00000080;
      points(style, in, 9);
      style.indentMode = 2;
      style.glyphSize = 9;
      break;
    case 'M':
    case 'N':
      points(style, in, 12);
      style.indentMode = 0;
      style.glyphSize = 12;
      break;
    case 'O':
      points(style, in, 13);
      setFaceName(font, kTimes);
      break;
    case 'Y':
      points(style, in, 14);
      setFaceName(font, kTimes);
      break;
    case '-':
      points(style, in, 12);
      font.lfWeight = 900;
      style.colour = 0;
      break;
    default: break;
  }
  // A sense number keeps the style's own size here.
  return style;
}

TextStyle t4Style(const StyleInputs& in) {
  TextStyle style;
  base12(style, in, kBig5Face, CHINESEBIG5_CHARSET);
  LOGFONT& font = style.font;
  const bool latin = font.lfCharSet == ANSI_CHARSET;
  switch (in.styleLetter) {
    case 'F': style.colour = 0x00406000; break;
    case 'H':
      style.colour = 0x000000FF;
      points(style, in, 11);
      if (latin) setFaceName(font, kArial);
      break;
    case 'I':
      style.indentMode = 2;
      if (latin) {
        setFaceName(font, kTimes);
        points(style, in, 13);
      }
      break;
    case 'J':
      style.colour = 0x00802000;
      setFaceName(font, kTimes);
      points(style, in, 14);
      break;
    case 'L':
      style.colour = 0x00000080;
      points(style, in, 9);
      style.indentMode = 2;
      style.glyphSize = 9;
      break;
    case '-':
      font.lfWeight = 900;
      style.colour = 0;
      break;
    default: break;  // "C", "D", "E" keep the base font
  }
  // Comes after the switch so that it wins over the style's size: a small digit in style 'J' goes
  // from 14 points to 8. Only the font height changes; glyphSize stays.
  if (in.digitSmall) points(style, in, 8);
  return style;
}

TextStyle t2Style(const StyleInputs& in) {
  TextStyle style;
  base12(style, in, "MS GOTHIC", SHIFTJIS_CHARSET);
  LOGFONT& font = style.font;
  switch (in.styleLetter) {
    case '#':
      style.colour = 0x0056AC00;
      font.lfWeight = FW_BOLD;
      break;
    case '&':
      style.colour = 0x00FF00FF;
      font.lfItalic = 1;
      if (in.savedStyle == 'K' || in.savedStyle == 'L') style.indentMode = 2;
      // Inside 'K' the span takes over just the indent; inside 'L' it also shrinks to the 9 points
      // of that style, or it would be larger than its neighbours.
      if (in.savedStyle == 'L') {
        points(style, in, 9);
        style.glyphSize = 9;
      }
      break;
    case '?':
      points(style, in, 9);
      style.glyphSize = 9;
      break;
    case 'C':
    case 'E': style.colour = 0x00800000; break;
    case 'F': style.colour = 0x00808000; break;
    case 'H':
      style.colour = 0x000000FF;
      points(style, in, 9);
      style.glyphSize = 9;
      break;
    case 'K':
      style.colour = 0x00802000;
      style.indentMode = 2;
      break;
    case 'L':
      style.colour = 0x00000080;
      points(style, in, 9);
      style.indentMode = 2;
      style.glyphSize = 9;
      break;
    case 'M': style.glyphSize = 12; break;
    case 'V':
      style.colour = 0x00808000;
      points(style, in, 9);
      style.glyphSize = 9;
      break;
    case 'W':
      points(style, in, 9);
      style.glyphSize = 9;
      break;
    case '-':
      font.lfWeight = 900;
      style.colour = 0;
      break;
    default: break;  // "b" and the rest: the base font
  }
  // Overrides the size set above, so style 'H' goes from 9 points to 7 while its glyphSize remains
  // 9.
  if (in.digitSmall) points(style, in, 7);  // "@" and one character
  return style;
}

}  // namespace entryview
