// Writes a picture as a 24-bit ".bmp" file image (40-byte header, rows
// bottom-up), the form the programs' bitmap resources take.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// `pixels`: 0x00RRGGBB, rows top-down.
std::vector<uint8_t> bmpFileImage(int width, int height, const std::vector<uint32_t>& pixels);
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace artgen
