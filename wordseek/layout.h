// The fixed rectangles of the lookup program's pages, in page client
// coordinates, for the two screens: wide (exactly 240 pixels across) and
// narrow (any other width, 176 on the handsets).
#pragma once

#include "platform/win_types.h"

namespace wordseek {

bool isWideScreen();

// A column of equal rows: row n is `first` moved down by n x pitch.
struct RowColumn {
  RECT first;
  int pitch;
  int rows;
  RECT row(int n) const { return {first.left, first.top + n * pitch, first.right, first.bottom + n * pitch}; }
  // The whole column, for repainting every row.
  RECT area() const { return {first.left, first.top, first.right, first.top + pitch * rows}; }
};

struct SearchLayout {
  RECT keywordBox;
  RowColumn rows;
};

struct EntryLayout {
  RECT label;
  RECT wordBox;
  RECT view;  // also the explanation box of the user-word form
};

SearchLayout searchLayout(bool wide);
EntryLayout entryLayout(bool wide);
RowColumn wordListRows(bool wide);
// The band above the word list, where its caption goes.
RECT wordListCaption(bool wide);

}  // namespace wordseek
