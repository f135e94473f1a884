// Icons: images of one or more sizes with a transparency mask.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/win_types.h"
#include "surface.h"

namespace platform::gui {

struct IconImage {
  std::unique_ptr<Surface> color;
  std::vector<bool> transparent;  // per pixel
};

struct Icon {
  std::vector<IconImage> images;  // by size, smallest first
  bool shared = false;            // resource icons: DestroyIcon leaves them
};

// From ".bmp" file images; with key_top_left the top-left pixel's colour is
// transparent. Null when no image could be read.
HICON make_icon(const std::vector<std::vector<std::uint8_t>>& bmps, bool key_top_left);
Icon* icon_from(HICON h);

}  // namespace platform::gui
