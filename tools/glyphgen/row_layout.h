// Placing glyph cells along one bitmap row.
//
// A cell is the inclusive column range start..end of one glyph: blank
// columns before the ink, the ink, blank columns after it. Its last column
// is always blank, so that the library's drawing (which copies end - start
// columns at most sizes) and its 12-pixel and simple-mode drawing (which
// copy end - start + 1) both look right.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace glyphgen {

struct Cell {
  int start = 0;
  int end = 0;
};

// Blank columns around a glyph's ink: `lead` before, `trail` after, the
// cell's last column included (so trail >= 1).
struct Margins {
  int lead = 1;
  int trail = 1;
};

// The natural width of a cell for ink `inkWidth` columns wide.
inline int naturalCellWidth(int inkWidth, Margins margins) { return margins.lead + inkWidth + margins.trail; }

// Lays out `order` (glyph keys with their natural widths) from column
// `firstColumn`, keeping every key in `pinned` at its given cell and filling
// the gaps between pins in order. Fails with a message when a cell would end
// at or past `limit` columns.
std::string layoutRow(const std::vector<std::pair<int, int>>& order, const std::map<int, Cell>& pinned, int firstColumn,
                      int limit, std::map<int, Cell>* cells);

}  // namespace glyphgen
