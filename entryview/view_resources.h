// The pictures the view library carries: the sample toggles (137 collapsed,
// 138 expanded, 14 x 15), the picture placeholder (140, 16 x 15) and the
// link icon (139, 16 x 16). They are drawn here as small pixel images, made
// once per process on first use and kept until the library unloads.
#pragma once

#include "platform/win_types.h"

namespace entryview {

// Colour of the pixels that stay transparent when a library bitmap is drawn.
constexpr COLORREF kResourceTransparent = 0x00FF00FF;

// The library bitmap with `number` (137, 138, 140, or 139 for the 16 x 16
// image of the link icon, drawn with its transparent colour), or null.
HBITMAP libraryBitmap(int number);
// Width and height of a library bitmap, 0 x 0 when unknown.
SIZE libraryBitmapSize(int number);
void releaseLibraryResources();

}  // namespace entryview
