// Breaking text into lines for DrawText and the text controls; testable
// without a window.
#pragma once

#include <string>
#include <vector>

#include "font.h"

namespace platform::gui {

struct TextLine {
  std::u32string text;
  int width = 0;
  std::size_t start = 0;  // index of the line's first character in the input
};

int text_width(Font& font, const std::u32string& text);

// Lines of text: hard breaks at "\n" (a "\r" before it is dropped); with
// DT_WORDBREAK also soft breaks so that each line fits width, after a space
// or between two wide (CJK) characters, or anywhere in a word too long for a
// line; DT_SINGLELINE keeps one line. DT_END_ELLIPSIS shortens a single line
// that does not fit with "...".
std::vector<TextLine> layout_text(Font& font, const std::u32string& text, int width, unsigned format);

}  // namespace platform::gui
