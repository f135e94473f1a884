// Turns a ".bmp" file image into the packed form the image store takes: a
// 40-byte information header, the colour table in 4-byte entries and the
// pixel rows, in one block.
//
// The 12-byte core header is widened to an information header (its 3-byte
// colours to 4-byte ones), so small core-header files are taken as they are.
// The pixel size is always computed from width, height and depth (rows
// rounded to whole 32-bit units): a stated image size is never trusted. A
// used-colour count is capped at what the depth can index. Compressed
// images and sources shorter than what they describe are refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace entryview {

constexpr int kMaxPackedSide = 8192;

std::optional<std::string> packBitmapFile(std::string_view file);

}  // namespace entryview
