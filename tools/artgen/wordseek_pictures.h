// The pictures of the lookup program, drawn for both phone screens: the
// splash, the page backgrounds (each the size of the work area between the
// status strip and the soft-key band, so stretching them changes nothing),
// the file and folder icons of the image list, and the program icon.
#pragma once

#include "canvas.h"

namespace artgen {

// The work area of one screen: 240 x 270 (wide) or 176 x 182 (narrow).
struct Screen {
  bool wide = true;
  int width() const { return wide ? 240 : 176; }
  int height() const { return wide ? 270 : 182; }
};

Canvas splashPicture(Screen screen);
Canvas searchPageBackground(Screen screen);
Canvas entryPageBackground(Screen screen);
Canvas wordListBackground(Screen screen);
// 16 x 16 on black (the image list's mask colour).
Canvas fileIcon();
Canvas folderIcon();
// `size` 16 or 32, on the colour of its top-left pixel (the icon's key).
Canvas programIcon(int size);
// The program icon large (64 x 64) on white, for the about box.
Canvas aboutLogo();

}  // namespace artgen
