// A view's elements and the lines they are laid out in.
//
// Elements are laid out the moment they are appended (append()), again in
// full when the width changes (relayoutAll()), and per sample block when a
// block is shown or hidden (setSampleBlockVisible()). Every measurement goes
// through the TextMeasurer passed to the call; the model keeps no pointer to
// it. Queries that cannot find their node report "<name>: NULL Node" through
// the lists' reporter and return 0 / nothing, as the view always has.
#pragma once

#include <cstdint>

#include "element.h"
#include "node_list.h"
#include "text_measurer.h"

namespace entryview {

// The gap below every line: one value for the whole process (2, or 8 while
// book pages are shown).
std::uint8_t& processLineGap();

class ElementModel {
 public:
  explicit ElementModel(Reporter reporter = {});

  // The width and height the layout works in; availWidth is width - 12.
  void setClient(int width, int height);
  int availWidth() const { return availWidth_; }

  // Appends `element` and lays it out from the current pen.
  void append(Element element, TextMeasurer& measurer);
  // Deletes every element and line and resets the pen.
  void clear();
  // Lays out every visible element again; returns the document height (the
  // sum of height + gap over the lines).
  int relayoutAll(TextMeasurer& measurer);
  // Shows or hides the sample block whose toggle is element `toggle`;
  // returns the height change of the document (0 when nothing changed).
  int setSampleBlockVisible(int toggle, bool visible, TextMeasurer& measurer);

  NodeList<Element>& elements() { return elements_; }
  const NodeList<Element>& elements() const { return elements_; }
  NodeList<Line>& lines() { return lines_; }
  const NodeList<Line>& lines() const { return lines_; }
  int elementCount() const { return elements_.count() - 1; }
  int lineCount() const { return lines_.count() - 1; }

  // Sum of height + gap over all lines.
  int totalHeight() const;
  // Sum of height + gap over lines first ... last.
  int linesHeight(int first, int last) const;
  // First line with y <= y' <= y + height + gap, or 0.
  int lineAtPoint(int y) const;
  // Last line that starts at or before (element, offset); 0 for element -1.
  int lineAtPosition(int element, int offset) const;
  // Bytes of `element` on `line` and where they start; 0 when none.
  int elementBytesOnLine(int line, int element, int* start) const;
  // x of a line, -1 outside 1 ... lineCount().
  int lineX(int line) const;

  // First-line and continuation x of an indent mode.
  static int firstLineX(int mode);
  static int continuationX(int mode);

 private:
  void formation(int position, TextMeasurer& measurer, bool skipHidden);
  void layOutText(Element& element, TextMeasurer& measurer);
  void layOutBox(Element& element);
  void appendLineLink(int x, int pieceOffset);
  void startNextLine(int x);
  void shiftLine(const Line& line, int dx);
  int centredX() const;
  void resetPen();

  // Sample folding (sample_fold.cc).
  struct PenState {
    int penX, penY, lineHeight, lineWidth, lineStartX, totalHeight, mode, pieceOffset;
  };
  PenState pen() const;
  void setPen(const PenState& state);
  // The first element after the block that starts at `first`.
  int sampleBlockEnd(int first) const;
  // Lay out or drop the lines of the block; return the height change and
  // where the lines below it begin.
  int showBlock(int toggle, int last, TextMeasurer& measurer, int* firstMovedLine);
  int hideBlock(int first, int last, int* firstMovedLine);

  NodeList<Element> elements_;
  NodeList<Line> lines_;

  // Layout state.
  int penX_ = kNone;
  int penY_ = 0;
  int lineHeight_ = 0;
  int lineWidth_ = 0;
  int lineStartX_ = 0;  // x the current line's pieces were placed from
  int totalHeight_ = 0;
  int mode_ = 0;
  int availWidth_ = 0;
  int clientHeight_ = 0;
  int currentLine_ = 0;
  int currentElement_ = 1;
  int pieceOffset_ = 0;
  bool keepLineX_ = true;
};

}  // namespace entryview
