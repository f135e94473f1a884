// Positions in an entry's content and the selected range of its elements.
//
// A position is (element, byte offset) and stays meaningful whatever happens
// to the layout: folding a sample block, a new width or a scroll never makes
// it name other text. Pixel points are derived from positions when needed
// (pointOf) and turned back into positions by hit testing (positionAt). Both
// step whole characters, so a position never splits a double-byte
// character or a phonetic pair.
#pragma once

#include <optional>
#include <utility>

#include "element_model.h"
#include "text_measurer.h"

namespace entryview {

struct TextPosition {
  int element = kNone;  // kNone (or 0): no position
  int offset = 0;

  bool valid() const { return element > 0; }
  auto operator<=>(const TextPosition&) const = default;
};

// A document point: x from the client's left edge, y from the top of the entry.
struct DocPoint {
  int x = 0;
  int y = 0;
};

// Bytes of the character that starts at `offset` of `element` (1 or 2).
int characterLength(const Element& element, int offset);

// The position under (x, y). Strict: a point beside the line's text gives
// none; otherwise such a point takes the nearer end of its line.
std::optional<TextPosition> positionAt(const ElementModel& model, TextMeasurer& measurer, DocPoint point, bool strict);
// The position nearest to a point anywhere: above the entry its start, below
// it the end of the last line.
TextPosition clampedPositionAt(const ElementModel& model, TextMeasurer& measurer, DocPoint point);
// The boundary's point: its x, and the top of its line.
DocPoint pointOf(const ElementModel& model, TextMeasurer& measurer, TextPosition position);

// The line of a position, 0 when it has none.
int lineOfPosition(const ElementModel& model, TextPosition position);

// Gives every element its selected range for [a, b) (either order): text
// elements a byte range, boxes their flag. Equal positions clear them all.
void markElements(ElementModel& model, TextPosition a, TextPosition b);

// The first and last positions of the content.
TextPosition contentStart(const ElementModel& model);
TextPosition contentEnd(const ElementModel& model);

// The element kind at a position's element, or 0.
int elementKindAt(const ElementModel& model, int element);

inline std::pair<TextPosition, TextPosition> ordered(TextPosition a, TextPosition b) {
  return a <= b ? std::pair{a, b} : std::pair{b, a};
}

}  // namespace entryview
