// Drawing and measuring one line of GlyphText input on a device context.
//
// Simple mode (run type 1) copies glyphs of the phonetic strip unscaled;
// full mode walks the converted stream, drawing text runs in their language's
// font and glyphs from the glyph sheet scaled to the text height. Every font,
// bitmap and memory context is made and released within the call; the
// context's own colours, modes and selections are as before afterwards.
#pragma once

#include <string_view>

#include "platform/win_gdi.h"

namespace glyphtext {

struct ExtentRequest {
  std::string_view bytes;
  int runType = 0;   // low 8 bits count
  int language = 1;  // 2 Simplified, 3 Traditional, 4 Japanese, other Latin
  int pointSize = 10;
};

// The width drawn; 1 for simple-mode text with no glyph, 0 for no bytes or
// no context.
int drawExtentText(HDC hdc, int x, int y, const ExtentRequest& request, COLORREF textColour, COLORREF backColour);

struct Extent {
  int width = 0;
  int height = 0;
};

// The size the text would be drawn at; false (and 0 x 0) for no bytes, text
// that converts to nothing, or a full-mode request without a context.
bool measureExtentText(HDC hdc, const ExtentRequest& request, Extent* extent);

}  // namespace glyphtext
