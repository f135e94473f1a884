/*
 * Splits decoded text into measured lines, using only the advances the font reports for single
 * characters. layout_text chooses where each line starts and ends, make_line copies and measures
 * that range, and ellipsize shortens single-line text that is too wide. Widths are plain sums of
 * advances, and no state is kept between calls.
 */
#include "text_layout.h"

#include "platform/win_gdi.h"

namespace platform::gui {
namespace {

bool wide(char32_t c) { return c >= 0x2E80; }

TextLine make_line(Font& font, const std::u32string& text, std::size_t start, std::size_t end) {
  TextLine l;
  l.start = start;
  l.text = text.substr(start, end - start);
  while (!l.text.empty() && (l.text.back() == U'\r' || l.text.back() == U'\n')) l.text.pop_back();
  l.width = text_width(font, l.text);
  return l;
}

// Characters are dropped from the end until the rest plus the dots fits. If even the dots are too
// wide, they remain alone and exceed width.
void ellipsize(Font& font, TextLine& line, int width) {
  if (line.width <= width) return;
  std::u32string dots = U"...";
  int dots_width = text_width(font, dots);
  while (!line.text.empty() && text_width(font, line.text) + dots_width > width) line.text.pop_back();
  line.text += dots;
  line.width = text_width(font, line.text);
}

}  // namespace

int text_width(Font& font, const std::u32string& text) {
  int w = 0;
  for (char32_t c : text) w += font.advance(c);
  return w;
}

std::vector<TextLine> layout_text(Font& font, const std::u32string& text, int width, unsigned format) {
  std::vector<TextLine> lines;
  if (format & DT_SINGLELINE) {
    std::u32string flat;
    for (char32_t c : text)
      if (c != U'\r' && c != U'\n') flat.push_back(c);
    lines.push_back(make_line(font, flat, 0, flat.size()));
    if (format & DT_END_ELLIPSIS) ellipsize(font, lines.back(), width);
    return lines;
  }
  std::size_t start = 0;
  // The <= gives empty text one empty line, and text ending in "\n" a last empty one.
  while (start <= text.size()) {
    std::size_t end = start;
    std::size_t last_break = std::string::npos;
    int x = 0;
    bool hard = false;
    while (end < text.size()) {
      char32_t c = text[end];
      if (c == U'\n') {
        hard = true;
        break;
      }
      int adv = font.advance(c);
      // A space may hang past the edge instead of breaking, and end > start guarantees progress
      // when one character exceeds width.
      if ((format & DT_WORDBREAK) && x + adv > width && end > start && c != U' ') {
        // With advances of 10 and width 40, "ab cd" overflows at d and falls back to index 3,
        // giving "ab " and "cd".
        if (last_break != std::string::npos && last_break > start) end = last_break;
        break;
      }
      x += adv;
      ++end;
      if (c == U' ' || wide(c) || (end < text.size() && wide(text[end]))) last_break = end;
    }
    lines.push_back(make_line(font, text, start, end));
    if (hard) {
      start = end + 1;
      continue;
    }
    if (end >= text.size()) break;
    start = end;
    while (start < text.size() && text[start] == U' ') ++start;  // spaces at a soft break vanish
    if (start >= text.size()) break;
  }
  return lines;
}

}  // namespace platform::gui
