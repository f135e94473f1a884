// Small list icons drawn from text pictures, for the lists of the programs
// (a word's quiz state, a file or a folder in the file browser).
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/win_controls.h"

namespace common {

// A picture is `size` rows of `size` characters: '.' is transparent, and
// every other character a colour from `palette` (pairs of character and
// 0x00RRGGBB). Returns an image list of the pictures in order, 16 x 16
// each, or null when the window system refused it.
struct PixelColour {
  char key;
  COLORREF rgb;
};
HIMAGELIST makeIconList(std::initializer_list<std::string_view> pictures, std::initializer_list<PixelColour> palette);

// Image 0 a file, image 1 a folder.
HIMAGELIST makeFileFolderIcons();

}  // namespace common
