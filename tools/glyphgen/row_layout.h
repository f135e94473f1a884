// Placing glyph cells along one bitmap row.
//
// A cell is the inclusive column range start..end of one glyph: `lead`
// blank columns, the ink, and one blank last column, so that the library's
// drawing (which copies end - start columns at most sizes) and its 12-pixel
// and simple-mode drawing (which copy end - start + 1) leave the same gap
// between every pair of glyphs of a row.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace glyphgen {

struct Cell {
  int start = 0;
  int end = 0;
};

// The natural width of a cell for ink `inkWidth` columns wide: `lead` blank
// columns before, the ink, one blank column after.
inline int naturalCellWidth(int inkWidth, int lead) { return lead + inkWidth + 1; }

// Lays out `order` (glyph keys with their natural widths) from column
// `firstColumn`, keeping every key in `pinned` at its given cell and filling
// the gaps between pins in order. Fails with a message when a cell would end
// at or past `limit` columns.
std::string layoutRow(const std::vector<std::pair<int, int>>& order,
                      const std::map<int, Cell>& pinned, int firstColumn, int limit,
                      std::map<int, Cell>* cells);

}  // namespace glyphgen
