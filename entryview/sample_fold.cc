// Folding and unfolding one sample block in place: only the block's lines
// are laid out or removed, and everything below moves by their height.
#include "element_model.h"

namespace entryview {

int ElementModel::sampleBlockEnd(int first) const {
  int next = first;
  // A further toggle starts a block of its own.
  for (const Element* element;
       (element = elements_.at(next)) && element->isSampleBody() && element->kind != ElementKind::kSampleToggle;)
    ++next;
  return next;
}

int ElementModel::setSampleBlockVisible(int toggle, bool visible, TextMeasurer& measurer) {
  const int first = toggle + 2;
  const int next = sampleBlockEnd(first);
  const Element* lineBreak = elements_.at(toggle + 1);
  bool differs = false;
  for (int position = first; position < next; ++position)
    differs = differs || (elements_.at(position)->visible != 0) != visible;
  if (!differs || !lineBreak) return 0;
  const int last = next - 1;
  const bool atEnd = elements_.at(next) == nullptr;
  // Moving the later lines as a whole is exact only when the block closes its
  // last line. Otherwise what follows shares that line (and would vanish with
  // it), so everything is laid out afresh.
  if (!atEnd && !elements_.at(last)->endsWithLineBreak()) {
    const int before = totalHeight();
    for (int position = first; position <= last; ++position) elements_.at(position)->visible = visible ? 1 : 0;
    return relayoutAll(measurer) - before;
  }

  const PenState saved = pen();
  int firstMovedLine = 0;
  const int delta =
      visible ? showBlock(toggle, last, measurer, &firstMovedLine) : hideBlock(first, last, &firstMovedLine);
  for (int i = firstMovedLine; i <= lineCount(); ++i) lines_.at(i)->y += delta;
  for (int position = next; position <= elementCount(); ++position) {
    Element* element = elements_.at(position);
    element->y0 += delta;
    element->y1 += delta;
  }
  if (!atEnd) {
    // Later appends continue below everything, where they would have.
    setPen(saved);
    penY_ += delta;
    totalHeight_ += delta;
  } else if (!visible) {
    // The block was the end: appends continue after the toggle's line.
    penX_ = lineBreak->x1;
    penY_ = lineBreak->y1;
    lineHeight_ = lineWidth_ = 0;
    totalHeight_ = penY_;
  }
  currentLine_ = lineCount();
  currentElement_ = elementCount();
  return delta;
}

int ElementModel::showBlock(int toggle, int last, TextMeasurer& measurer, int* firstMovedLine) {
  const Element& lineBreak = *elements_.at(toggle + 1);
  const int before = lineAtPosition(toggle + 1, lineBreak.dataSize());
  currentLine_ = before;
  penX_ = lineBreak.x1;
  penY_ = lineBreak.y1;
  lineHeight_ = 0;
  lineWidth_ = 0;
  const Line* previous = lines_.at(before);
  lineStartX_ = penX_ == kNone || !previous ? 0 : previous->x;
  mode_ = 0;
  const int linesBefore = lineCount();
  for (int position = toggle + 2; position <= last; ++position) {
    elements_.at(position)->visible = 1;
    formation(position, measurer, false);
  }
  const int inserted = lineCount() - linesBefore;
  *firstMovedLine = before + inserted + 1;
  return linesHeight(before + 1, before + inserted);
}

int ElementModel::hideBlock(int first, int last, int* firstMovedLine) {
  int firstLine = 0, lastLine = 0;
  for (int i = 1; i <= lineCount(); ++i) {
    const int owner = lines_.at(i)->firstElement;
    if (owner < first || owner > last) continue;
    if (!firstLine) firstLine = i;
    lastLine = i;
  }
  int delta = 0;
  if (firstLine) {
    delta = -linesHeight(firstLine, lastLine);
    lines_.eraseRange(firstLine, lastLine);
    currentLine_ = firstLine - 1;
  }
  for (int position = first; position <= last; ++position) elements_.at(position)->visible = 0;
  *firstMovedLine = firstLine ? firstLine : lineCount() + 1;
  return delta;
}

ElementModel::PenState ElementModel::pen() const {
  return {penX_, penY_, lineHeight_, lineWidth_, lineStartX_, totalHeight_, mode_, pieceOffset_};
}

void ElementModel::setPen(const PenState& state) {
  penX_ = state.penX;
  penY_ = state.penY;
  lineHeight_ = state.lineHeight;
  lineWidth_ = state.lineWidth;
  lineStartX_ = state.lineStartX;
  totalHeight_ = state.totalHeight;
  mode_ = state.mode;
  pieceOffset_ = state.pieceOffset;
}

}  // namespace entryview
