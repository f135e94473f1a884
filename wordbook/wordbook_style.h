// The notebook's look, shared by its pages: the screen layout they choose
// (the 240-pixel-wide screen or the smaller one) and the background colours.
#pragma once

#include "app/painter.h"

namespace wordbook {

inline constexpr COLORREF kPageBackground = RGB(245, 246, 248);
inline constexpr COLORREF kEditBackground = RGB(192, 218, 245);
inline constexpr COLORREF kFrameLine = RGB(209, 210, 212);
inline constexpr COLORREF kLabelText = RGB(40, 52, 70);

inline bool isLargeScreen(int width) { return width == 240; }

// The page background with a soft band at the top.
void paintPageBackground(app::Painter& painter, const RECT& client);

}  // namespace wordbook
