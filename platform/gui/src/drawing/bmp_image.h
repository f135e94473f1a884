// Reader of device-independent bitmap images: the ".bmp" file layout
// ("BM" file header, then the info header, palette and rows) and the bare
// info-header form that resources carry. Either header form is read: the
// 40-byte information header (or a longer one) and the 12-byte core header.
//
// For any bytes the reader never reads outside them and never loops
// without bound; it returns an error naming the fault instead. Supported:
// 1, 4, 8, 24 and 32 bits per pixel, uncompressed (and 32-bit bit fields),
// bottom-up or top-down rows, up to 8192 pixels a side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "surface.h"

namespace platform::gui {

struct BmpResult {
  std::unique_ptr<Surface> surface;  // null on failure
  std::string error;                 // why, when surface is null
  int bits_per_pixel = 0;
};

// data begins with "BM".
BmpResult read_bmp_file(const std::uint8_t* data, std::size_t size);
// data begins with the info header (the resource form).
BmpResult read_dib(const std::uint8_t* data, std::size_t size);

}  // namespace platform::gui
