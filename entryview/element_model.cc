/*
 * Resets the layout pen and answers position questions from the stored lines: height sums, the
 * line at a y or a byte position, and an element's bytes on a line. Lines and elements are
 * numbered from 1, so 0 can mean none. Both line searches bisect and rely on lines staying in
 * document order.
 */
#include "element_model.h"

#include <algorithm>

namespace entryview {

// Returned by reference, so a write through it changes the next height sums and hit tests of every
// model.
std::uint8_t& processLineGap() {
  static std::uint8_t gap = 2;
  return gap;
}

Reporter& defaultReporter() {
  static Reporter reporter;
  return reporter;
}

ElementModel::ElementModel(Reporter reporter) : elements_(reporter), lines_(reporter) {}

void ElementModel::setClient(int width, int height) {
  availWidth_ = width - 12;
  clientHeight_ = height;
}

void ElementModel::clear() {
  elements_.removeAll();
  lines_.removeAll();
  resetPen();
}

void ElementModel::resetPen() {
  penX_ = kNone;
  penY_ = 0;
  lineHeight_ = 0;
  lineWidth_ = 0;
  lineStartX_ = 0;
  totalHeight_ = 0;
  mode_ = 0;
  currentLine_ = 0;
  currentElement_ = 1;
  pieceOffset_ = 0;
  keepLineX_ = true;
}

int ElementModel::totalHeight() const { return linesHeight(1, lineCount()); }

int ElementModel::linesHeight(int first, int last) const {
  const int gap = processLineGap();
  int sum = 0;
  for (int i = std::max(first, 1); i <= std::min(last, lineCount()); ++i) sum += lines_.at(i)->height + gap;
  return sum;
}

int ElementModel::lineAtPoint(int y) const {
  const int gap = processLineGap();
  // Lines are kept in document order, so the first candidate is found by
  // bisection on the bottom edge.
  auto it = std::lower_bound(lines_.begin(), lines_.end(), y,
                             [gap](const Line& line, int value) { return line.y + line.height + gap < value; });
  // The bottom edge is inclusive: with gap 2, a line at y 0 of height 16 still answers for y 18. A
  // y above the found line gives 0.
  if (it == lines_.end() || it->y > y) return 0;
  return int(it - lines_.begin()) + 1;
}

int ElementModel::lineAtPosition(int element, int offset) const {
  if (element == -1 || element == 0) return 0;
  auto after = std::upper_bound(lines_.begin(), lines_.end(), std::make_pair(element, offset),
                                [](const std::pair<int, int>& pos, const Line& line) {
                                  return pos < std::make_pair(line.firstElement, line.firstOffset);
                                });
  return int(after - lines_.begin());
}

int ElementModel::elementBytesOnLine(int line, int element, int* start) const {
  if (start) *start = 0;
  const Line* here = lines_.at(line);
  const Element* item = elements_.at(element);
  if (!here || !item || !item->visible || element < here->firstElement) return 0;
  const Line* next = lines_.at(line + 1);
  if (next && (element > next->firstElement || (element == next->firstElement && next->firstOffset == 0))) return 0;
  // If element 2 has 60 bytes and the next line starts at (2,40), this line holds 40 bytes from 0
  // and the next one 20 from 40.
  const int from = element == here->firstElement ? here->firstOffset : 0;
  const int to = (next && element == next->firstElement) ? next->firstOffset : item->dataSize();
  if (start) *start = from;
  return std::max(0, to - from);
}

int ElementModel::lineX(int line) const {
  const Line* record = lines_.at(line);
  return record ? record->x : -1;
}

int ElementModel::firstLineX(int mode) {
  switch (mode) {
    case kIndentBlock: return 24;
    case kIndentDeep: return 54;
    default: return 4;
  }
}

// Differs from firstLineX() only for hanging: 4 on the first line, then 29.
int ElementModel::continuationX(int mode) {
  switch (mode) {
    case kIndentBlock: return 24;
    case kIndentHanging: return 29;
    case kIndentDeep: return 54;
    default: return 4;
  }
}

}  // namespace entryview
