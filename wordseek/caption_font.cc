/*
 * Describes the caption font to GDI, which picks the nearest match.
 */
#include "caption_font.h"

namespace wordseek {

HFONT createCaptionFont(bool wide) {
  LOGFONT font;
  // A negative height sets character height, without internal leading.
  font.lfHeight = wide ? -14 : -12;
  font.lfWeight = FW_BOLD;
  font.lfCharSet = CHINESEBIG5_CHARSET;
  return CreateFontIndirect(&font);
}

}  // namespace wordseek
