/*
 * Converts between pixel points and (element, byte offset) positions, and turns a pair of
 * positions into selected ranges on the elements. Both directions find the line first, then walk
 * its elements from firstElement, asking the model which bytes of each lie on that line and
 * measuring from the start of that part, so their results agree. clampedPositionAt wraps
 * positionAt for points outside the content. markElements is the one function here that changes
 * the model; lines and elements are numbered from 1.
 */
#include "selection.h"

#include <algorithm>
#include <string_view>

namespace entryview {
namespace {

bool isBox(const Element& element) { return !element.isText(); }

Extent measurePart(TextMeasurer& measurer, const Element& element, int from, int to) {
  std::string_view bytes = std::string_view(element.text).substr(std::size_t(from), std::size_t(to - from));
  if (element.kind == ElementKind::kPhonetic) return measurer.measurePhonetic(element, bytes);
  return measurer.measureText(element.font, bytes);
}

// The end of a part without its line break: positions stop before CR LF.
int partEndWithoutBreak(const Element& element, int start, int length) {
  std::string_view part = std::string_view(element.text).substr(std::size_t(start), std::size_t(length));
  return start + int(withoutLineBreak(part).size());
}

// x where the element's part on `line` starts.
int partX(const Line& line, int position, const Element& element) {
  // The first element on a line may have begun on an earlier one, so its part starts at the line's
  // x instead of x0.
  return position == line.firstElement ? line.x : element.x0;
}

}  // namespace

// `offset` must be the start of a character: asked at a trail byte, this would take it for a
// character of its own or for a lead. A high byte that ends the text counts as one byte.
int characterLength(const Element& element, int offset) {
  const auto byte = static_cast<unsigned char>(element.text[std::size_t(offset)]);
  const bool pairs = element.kind == ElementKind::kPhonetic || isDoubleByteCharSet(element.font.lfCharSet);
  if (pairs && byte >= 0x80 && offset + 1 < int(element.text.size())) return 2;
  return 1;
}

std::optional<TextPosition> positionAt(const ElementModel& model, TextMeasurer& measurer, DocPoint point, bool strict) {
  const int lineNumber = model.lineAtPoint(point.y);
  const Line* line = model.lines().at(lineNumber);
  if (!line) return std::nullopt;
  if (strict && (point.x < line->x || point.x > line->x + line->width)) return std::nullopt;
  std::optional<TextPosition> last;
  for (int position = line->firstElement;; ++position) {
    int start = 0;
    const int length = model.elementBytesOnLine(lineNumber, position, &start);
    if (length <= 0) break;
    const Element& element = *model.elements().at(position);
    const int x = partX(*line, position, element);
    if (isBox(element)) {
      if (point.x < x + element.boxWidth) return TextPosition{position, 0};
      last = TextPosition{position, 1};
      continue;
    }
    const int end = partEndWithoutBreak(element, start, length);
    for (int offset = start; offset < end; offset += characterLength(element, offset)) {
      const int through = offset + characterLength(element, offset);
      // The width is taken from the part's start through the character, not summed per character.
      // The added 1 hands a character's last pixel to the next: with 6-pixel characters, 4 pixels
      // in gives the first one (6 > 5), 5 pixels in the second (6 > 6 fails, 12 > 6 holds).
      if (measurePart(measurer, element, start, through).width > point.x - x + 1) return TextPosition{position, offset};
    }
    last = TextPosition{position, end};
  }
  return last;
}

TextPosition clampedPositionAt(const ElementModel& model, TextMeasurer& measurer, DocPoint point) {
  if (model.lineCount() == 0) return {};
  const Line& first = *model.lines().at(1);
  if (point.y < first.y) return contentStart(model);
  if (point.y > model.totalHeight()) return contentEnd(model);
  point.x = std::max(point.x, 0);
  if (auto at = positionAt(model, measurer, point, false)) return *at;
  return contentEnd(model);
}

int lineOfPosition(const ElementModel& model, TextPosition position) {
  if (!position.valid()) return 0;
  return model.lineAtPosition(position.element, position.offset);
}

DocPoint pointOf(const ElementModel& model, TextMeasurer& measurer, TextPosition position) {
  const int lineNumber = lineOfPosition(model, position);
  const Line* line = model.lines().at(lineNumber);
  if (!line) return {};
  int x = line->x;
  for (int element = line->firstElement; element <= position.element; ++element) {
    int start = 0;
    const int length = model.elementBytesOnLine(lineNumber, element, &start);
    const Element* item = model.elements().at(element);
    if (!item) break;
    if (length <= 0) continue;
    x = partX(*line, element, *item);
    // Earlier elements just move x along, which leaves a usable x if the target has no bytes on
    // this line.
    if (element < position.element) continue;
    if (isBox(*item)) return {x + (position.offset > 0 ? item->boxWidth : 0), line->y};
    // For a part with bytes 10 to 14, offset 12 measures bytes 10 and 11; an offset outside the
    // part goes to its nearer end.
    const int to = std::clamp(position.offset, start, start + length);
    return {x + measurePart(measurer, *item, start, to).width, line->y};
  }
  return {x, line->y};
}

void markElements(ElementModel& model, TextPosition a, TextPosition b) {
  auto [from, to] = ordered(a, b);
  // An invalid position sorts before a valid one, so testing `from` covers both ends.
  const bool range = from != to && from.valid();
  int position = 0;
  for (Element& element : model.elements()) {
    ++position;
    element.selectionStart = element.selectionEnd = kNone;
    if (!range || position < from.element || position > to.element) continue;
    const int first = position == from.element ? from.offset : 0;
    const int end = position == to.element ? to.offset : element.dataSize();
    if (end > first) {
      element.selectionStart = first;
      // The range becomes inclusive here: offsets 2 to 6 are stored as 2 and 5.
      element.selectionEnd = end - 1;
    }
  }
}

TextPosition contentStart(const ElementModel& model) {
  return model.elementCount() > 0 ? TextPosition{1, 0} : TextPosition{};
}

TextPosition contentEnd(const ElementModel& model) {
  const int last = model.elementCount();
  if (last <= 0) return {};
  return {last, model.elements().at(last)->dataSize()};
}

int elementKindAt(const ElementModel& model, int element) {
  const Element* item = model.elements().at(element);
  return item ? int(item->kind) : 0;
}

}  // namespace entryview
