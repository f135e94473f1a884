// The exported C functions: thin translations onto extent_text.h.
#include "GlyphText.h"

#include "extent_text.h"
#include "glyph_stream.h"

extern "C" int ShowExtentText(HDC hdc, int x, int y, const char* text, int length, int runType, int language,
                              int pointSize, COLORREF textColour, COLORREF backColour) {
  // Length -1, null text and other negative lengths are settled here; the request then holds a
  // view into the caller's buffer, not a copy.
  const glyphtext::ExtentRequest request{glyphtext::callerBytes(text, length), runType, language, pointSize};
  return glyphtext::drawExtentText(hdc, x, y, request, textColour, backColour);
}

extern "C" int GetExtentTextLength(HDC hdc, const char* text, int length, int runType, int language, int pointSize,
                                   int* size) {
  // Without a place for the result nothing is measured.
  if (!size) return 0;
  const glyphtext::ExtentRequest request{glyphtext::callerBytes(text, length), runType, language, pointSize};
  glyphtext::Extent extent;
  const bool measured = glyphtext::measureExtentText(hdc, request, &extent);
  // Both values are stored whether or not measuring succeeded, so the return value alone tells the
  // outcome.
  size[0] = extent.width;
  size[1] = extent.height;
  return measured ? 1 : 0;
}
