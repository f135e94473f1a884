// The two GlyphText exports the view calls, as function pointer types, and
// the process-wide place where the view library keeps them once loaded.
#pragma once

#include "platform/win_types.h"

namespace entryview {

using ShowExtentTextFn = int (*)(HDC dc, int x, int y, const char* text, int length, int runType, int language,
                                 int pointSize, COLORREF colour, COLORREF background);
using GetExtentTextLengthFn = int (*)(HDC dc, const char* text, int length, int runType, int language, int pointSize,
                                      int* size);

struct GlyphTextCalls {
  ShowExtentTextFn show = nullptr;
  GetExtentTextLengthFn measure = nullptr;
  bool available() const { return show && measure; }
};

}  // namespace entryview
