// Writes ".bmp" file images for test data: a small landscape (sky, sun,
// ground) in any of the depths the readers take, with either header form,
// and damaged on request (a compression code, a stated image size that
// lies, a used-colour count beyond the depth, bytes cut off the end).
#pragma once

#include <cstdint>
#include <string>

namespace mediagen {

struct BitmapSpec {
  int width = 32;
  int height = 24;
  int bits = 8;                       // 1, 4, 8 or 24
  bool coreHeader = false;            // the 12-byte header, 3-byte colours
  std::uint32_t compression = 0;      // written as given (no pixels are packed)
  std::int64_t statedImageSize = -1;  // -1: the true size; else written as given
  std::int64_t coloursUsed = -1;      // -1: 0 (the full table); else written as given
  std::size_t keepBytes = 0;          // non-zero: the file is cut to this many bytes
};

std::string makeBitmap(const BitmapSpec& spec);

// The colour (0x00RRGGBB) the landscape has at (x, y) before it is fitted to
// a palette.
std::uint32_t landscapeColour(int x, int y, int width, int height);

}  // namespace mediagen
