// Text drawn onto a Canvas with the window system's fonts (FreeType through
// the platform's device contexts), so pictures carry the same type faces
// the programs use on screen.
#pragma once

#include <cstdint>
#include <string>

#include "canvas.h"

namespace artgen {

struct TextStyle {
  std::u16string face = u"Noto Sans CJK TC";
  int pixelHeight = 12;  // the character height
  bool bold = false;
  uint32_t colour = 0x000000;  // 0x00RRGGBB
};

// Draws `text` in `box` with DrawText's `format` (DT_CENTER, DT_VCENTER,
// DT_SINGLELINE ...), over what the canvas holds.
void drawText(Canvas& canvas, const std::u16string& text, Box box, const TextStyle& style, unsigned format);

// The width in pixels `text` takes in `style`.
int textWidth(const std::u16string& text, const TextStyle& style);

}  // namespace artgen
