/*
 * Gives each page its fixed rectangles, chosen by the wide flag that the caller passes in.
 */
#include "layout.h"

#include "platform/win_user.h"

namespace wordseek {

bool isWideScreen() { return GetSystemMetrics(SM_CXSCREEN) == 240; }

SearchLayout searchLayout(bool wide) {
  // Rows are 21 pixels high at a pitch of 20, so neighbours share one line: row 0 spans 76 to 97,
  // row 1 96 to 117.
  if (wide) return {{14, 17, 225, 48}, {{15, 76, 226, 97}, 20, 8}};
  return {{10, 11, 165, 32}, {{11, 51, 166, 70}, 19, 6}};
}

EntryLayout entryLayout(bool wide) {
  if (wide) return {{15, 17, 75, 48}, {78, 17, 225, 48}, {16, 77, 225, 243}};
  return {{8, 11, 56, 31}, {58, 11, 165, 31}, {11, 51, 166, 165}};
}

RECT wordListCaption(bool wide) { return wide ? RECT{6, 6, 234, 33} : RECT{4, 4, 172, 23}; }

RowColumn wordListRows(bool wide) {
  if (wide) return {{15, 43, 226, 63}, 20, 10};
  return {{11, 30, 166, 49}, 19, 7};
}

}  // namespace wordseek
