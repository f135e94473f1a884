/*
 * Inverts the selected stretch of each element on one line. selectedSpan intersects an element's
 * selected range with the part of it on that line and turns the two ends into x values;
 * invertSelectedParts then inverts that band from top to bottom. Inverting twice restores the
 * pixels, so a line must be drawn afresh before this runs on it again.
 */
#include "selection_highlight.h"

#include <algorithm>
#include <optional>

#include "gdi_text.h"
#include "platform/win_gdi.h"

namespace entryview {
namespace {

struct Span {
  int left, right;
};

int widthOf(TextMeasurer& measurer, const Element& element, int from, int to) {
  std::string_view bytes = std::string_view(element.text).substr(std::size_t(from), std::size_t(to - from));
  return element.kind == ElementKind::kPhonetic ? measurer.measurePhonetic(element, bytes).width
                                                : measurer.measureText(element.font, bytes).width;
}

// The selected stretch of an element's part [start, start + length) drawn at x.
std::optional<Span> selectedSpan(TextMeasurer& measurer, const Element& element, int x, int start, int length) {
  if (element.selectionStart == kNone) return std::nullopt;
  if (!element.isText()) return Span{x, x + element.boxWidth};
  const int from = std::max(element.selectionStart, start);
  // selectionEnd names the last selected byte, so 1 is added to get an end that can be compared
  // with the part's.
  const int to = std::min(element.selectionEnd + 1, start + length);
  if (to <= from) return std::nullopt;
  // Both edges are measured from the part's start, as pointOf does, so the band meets the
  // positions it gives: bytes 2 to 5 at 6 pixels each cover x + 12 to x + 36.
  return Span{x + widthOf(measurer, element, start, from), x + widthOf(measurer, element, start, to)};
}

}  // namespace

void invertSelectedParts(HDC dc, const ElementModel& model, const GlyphTextCalls& glyphText, int lineNumber, int top,
                         int bottom) {
  const Line* line = model.lines().at(lineNumber);
  if (!line) return;
  std::optional<GdiMeasurer> measurer;  // made only for a line with a selection
  for (int position = line->firstElement;; ++position) {
    int start = 0;
    const int length = model.elementBytesOnLine(lineNumber, position, &start);
    if (length <= 0) break;
    const Element& element = *model.elements().at(position);
    if (element.selectionStart == kNone) continue;
    if (!measurer) measurer.emplace(dc, glyphText);
    const int x = position == line->firstElement ? line->x : element.x0;
    if (auto span = selectedSpan(*measurer, element, x, start, length); span && span->right > span->left) {
      RECT band{span->left, top, span->right, bottom};
      InvertRect(dc, &band);
    }
  }
}

}  // namespace entryview
