/*
 * Places a row's glyphs from left to right in the given order, flowing them around cells whose
 * columns are fixed in advance.
 */
#include "row_layout.h"

#include <algorithm>

namespace glyphgen {

std::string layoutRow(const std::vector<std::pair<int, int>>& order, const std::map<int, Cell>& pinned, int firstColumn,
                      int limit, std::map<int, Cell>* cells) {
  std::vector<std::pair<int, Cell>> pins(pinned.begin(), pinned.end());
  std::sort(pins.begin(), pins.end(), [](const auto& a, const auto& b) { return a.second.start < b.second.start; });
  size_t nextPin = 0;
  int pos = firstColumn;
  auto placePin = [&] {
    (*cells)[pins[nextPin].first] = pins[nextPin].second;
    // max keeps pos from moving back when a pin ends left of it.
    pos = std::max(pos, pins[nextPin].second.end + 1);
    ++nextPin;
  };
  // A free glyph jumps past any pin it would touch: width 5 at column 10 with a pin at 13..16
  // lands on 17..21, and columns 10..12 stay empty, as pos never goes back.
  for (const auto& [key, width] : order) {
    if (auto pin = pinned.find(key); pin != pinned.end()) {
      // A fixed cell may drop the blank column before the ink, no more.
      if (pin->second.end - pin->second.start + 1 < width - 1) {
        return "glyph " + std::to_string(key) + " is too wide for its fixed cell";
      }
      continue;
    }
    while (nextPin < pins.size() && pos + width > pins[nextPin].second.start) placePin();
    (*cells)[key] = Cell{pos, pos + width - 1};
    pos += width;
  }
  while (nextPin < pins.size()) placePin();
  // limit is exclusive, and pinned cells are checked too.
  for (const auto& [key, cell] : *cells) {
    if (cell.end >= limit) {
      return "glyph " + std::to_string(key) + " ends at column " + std::to_string(cell.end) + ", past the row's " +
             std::to_string(limit) + " columns";
    }
  }
  return {};
}

}  // namespace glyphgen
