// Writes 0x00RRGGBB pixels as an 8-bit RGB PNG file (libpng).
#pragma once

#include <cstdint>
#include <string>

namespace platform::gui {

bool write_png(const std::string& path, int width, int height, const std::uint32_t* pixels);

}  // namespace platform::gui
