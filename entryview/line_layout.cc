// Line layout of the element model: placing elements into line records.
#include <algorithm>

#include "element_model.h"
#include "text_fitter.h"

namespace entryview {

// The element is stored first because formation finds it by its position, counted from 1; the new
// one is the last.
void ElementModel::append(Element element, TextMeasurer& measurer) {
  elements_.append(std::move(element));
  formation(elementCount(), measurer, true);
}

// Drops the line records and replays the elements in order from a reset pen, so the result depends
// on the elements and the current width and gap, not on earlier layouts.
int ElementModel::relayoutAll(TextMeasurer& measurer) {
  lines_.removeAll();
  resetPen();
  for (int position = 1; position <= elementCount(); ++position) formation(position, measurer, true);
  return totalHeight();
}

void ElementModel::formation(int position, TextMeasurer& measurer, bool skipHidden) {
  Element* element = elements_.at(position);
  if (!element) {
    elements_.emit("Formation: NULL Node");
    return;
  }
  // A hidden element leaves the pen, the lines and its own coordinates untouched.
  if (skipHidden && !element->visible) return;
  currentElement_ = position;
  mode_ = element->indentMode;
  if (element->isText())
    layOutText(*element, measurer);
  else
    layOutBox(*element);
  // The end point is the pen after layout: after a line break x1 is kNone and y1 is already the
  // top of the next line.
  element->x1 = penX_;
  element->y1 = penY_;
}

int ElementModel::centredX() const { return (availWidth_ - lineWidth_) / 2; }

// Clears the height and width of the line being left, so these must have been recorded through
// appendLineLink before.
void ElementModel::startNextLine(int x) {
  penY_ += lineHeight_ + processLineGap();
  totalHeight_ = penY_;
  lineHeight_ = 0;
  lineWidth_ = 0;
  penX_ = x;
  lineStartX_ = x;
}

void ElementModel::layOutText(Element& element, TextMeasurer& measurer) {
  if (penX_ == kNone) {
    penX_ = firstLineX(mode_);
    lineStartX_ = penX_;
  }
  // A deep-indented element that joins a started line is pushed right to 54 at least.
  if (mode_ == kIndentDeep && penX_ < 54) penX_ = 54;
  element.x0 = penX_;
  element.y0 = penY_;
  pieceOffset_ = 0;

  const int length = int(element.text.size());
  int offset = 0;
  bool moved = false;
  while (offset < length) {
    // With 228 pixels and the pen at 4 this gives 225. A centred line has no fixed left edge yet,
    // so only the width used so far counts.
    const int available = mode_ == kIndentCentred ? availWidth_ - lineWidth_ : availWidth_ - penX_ + 1;
    Piece piece = fitText({&element, offset, available, lineWidth_ == 0}, measurer);
    // Nothing fits behind what is already on the line: go to a fresh line once and try again. The
    // start point set above has to follow, as no byte was placed on the old line.
    if (piece.bytes == 0) {
      if (moved)
        piece.bytes = 1;  // cannot happen at a line start; keeps layout advancing regardless
      else {
        moved = true;
        startNextLine(continuationX(mode_));
        element.x0 = penX_;
        element.y0 = penY_;
        continue;
      }
    }
    lineHeight_ = std::max(lineHeight_, piece.size.height);
    lineWidth_ += piece.size.width;
    penX_ += piece.size.width;
    offset += piece.bytes;
    if (offset >= length) break;
    // Link the piece before startNextLine zeroes the height and width that the record takes. The
    // last piece is linked after the loop, which also covers empty text.
    appendLineLink(mode_ == kIndentCentred ? centredX() : lineStartX_, pieceOffset_);
    startNextLine(continuationX(mode_));
    pieceOffset_ = offset;
  }

  // A lone break must not move the line it closes. appendLineLink sets the flag back, so this
  // holds for one link only.
  if (element.text == "\r\n" && mode_ != kIndentCentred) keepLineX_ = false;
  appendLineLink(mode_ == kIndentCentred ? centredX() : lineStartX_, pieceOffset_);
  element.lineHeight = lineHeight_;
  if (element.endsWithLineBreak()) {
    penY_ += lineHeight_ + processLineGap();
    totalHeight_ = penY_;
    lineHeight_ = 0;
    lineWidth_ = 0;
    // No x is chosen yet because it depends on the next element's indent mode.
    penX_ = kNone;
  }
}

void ElementModel::layOutBox(Element& element) {
  if (penX_ == kNone) {
    penX_ = firstLineX(mode_);
    lineStartX_ = penX_;
  }
  const int width = element.boxWidth;
  const int height = element.boxHeight;
  const int available = mode_ == kIndentCentred ? availWidth_ - lineWidth_ : availWidth_ - penX_ + 1;
  // A box that does not fit goes below the current line -- unless the line
  // is still empty, where moving would only leave a blank line behind.
  if (available <= width && lineWidth_ > 0) startNextLine(continuationX(mode_));
  element.x0 = penX_;
  element.y0 = penY_;
  lineWidth_ += width;
  lineHeight_ = std::max(lineHeight_, height);
  const bool centre = mode_ == kIndentCentred && lineWidth_ < availWidth_;
  pieceOffset_ = 0;
  appendLineLink(centre ? centredX() : lineStartX_, 0);
  // Computed from the line start, which the link may just have moved, since the pen was not
  // advanced over the box before.
  penX_ = lineStartX_ + lineWidth_;
  element.lineHeight = lineHeight_;
}

void ElementModel::appendLineLink(int x, int pieceOffset) {
  Line* line = currentLine_ >= 1 ? lines_.at(currentLine_) : nullptr;
  if (currentLine_ >= 1 && !line) {
    lines_.emit("AppendLineLink: NULL Node");
    return;
  }
  // A record at the same y that starts with a later element is not this element's line; a new
  // record then goes in after the current one.
  const bool sameLine = line && line->y == penY_ && line->firstElement <= currentElement_;
  if (!sameLine) {
    lines_.insertAt(currentLine_ + 1, Line{currentElement_, pieceOffset, penY_, x, lineHeight_, lineWidth_});
    ++currentLine_;
    line = lines_.at(currentLine_);
  } else {
    if (keepLineX_) line->x = x;
    // Height can only grow as pieces join, while lineWidth_ is already the sum for the line and
    // simply replaces the old width.
    line->height = std::max(line->height, lineHeight_);
    line->width = lineWidth_;
  }
  // Pieces were placed from lineStartX_; a line that now starts elsewhere (a
  // centred line that grew) takes its pieces and the pen along.
  if (line->x != lineStartX_) {
    // A centred 24-pixel piece in 228 starts at 102; 24 more pixels move the line to 90, so pieces
    // and pen shift by -12. lineStartX_ is updated last because both steps need the old value.
    shiftLine(*line, line->x - lineStartX_);
    penX_ += line->x - lineStartX_;
    lineStartX_ = line->x;
  }
  keepLineX_ = true;
}

void ElementModel::shiftLine(const Line& line, int dx) {
  for (int position = line.firstElement; position <= currentElement_; ++position) {
    Element* element = elements_.at(position);
    if (!element || !element->visible) continue;
    // An element that began on an earlier line keeps its start; only ends that lie on this line
    // move.
    if (element->y0 == line.y) element->x0 += dx;
    // The current element's x1 is left out because formation sets it afterwards from the pen,
    // which has been shifted by then.
    if (position < currentElement_ && element->y1 == line.y && element->x1 != kNone) element->x1 += dx;
  }
}

}  // namespace entryview
