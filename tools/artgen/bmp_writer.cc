/*
 * Builds the bytes of an uncompressed 24-bit picture file in memory and, as a separate step, puts
 * any byte vector on disk.
 */
#include "bmp_writer.h"

#include <fstream>

namespace artgen {

namespace {

// Appends the low bytes of the value, least significant first, whatever the host's own byte order:
// 54 in 4 bytes goes out as 36 00 00 00.
void put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> bmpFileImage(int width, int height, const std::vector<uint32_t>& pixels) {
  // Rows are padded to a multiple of four bytes: width 5 gives 15 bytes of pixels in a 16-byte
  // row, width 16 gives 48 and no padding.
  const uint32_t rowBytes = (uint32_t(width) * 3 + 3) & ~3u;
  const uint32_t imageBytes = rowBytes * uint32_t(height);
  std::vector<uint8_t> out;
  out.reserve(54 + imageBytes);
  out.push_back('B');
  out.push_back('M');
  put(out, 54 + imageBytes, 4);
  put(out, 0, 4);
  put(out, 54, 4);
  put(out, 40, 4);
  put(out, uint32_t(width), 4);
  put(out, uint32_t(height), 4);
  put(out, 1, 2);
  put(out, 24, 2);
  put(out, 0, 4);
  put(out, imageBytes, 4);
  put(out, 2835, 4);
  put(out, 2835, 4);
  put(out, 0, 4);
  put(out, 0, 4);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      uint32_t p = pixels[std::size_t(y * width + x)];
      // Low byte first puts out blue, green, red, the order the format wants.
      out.push_back(uint8_t(p));
      out.push_back(uint8_t(p >> 8));
      out.push_back(uint8_t(p >> 16));
    }
    for (uint32_t pad = uint32_t(width) * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

}  // namespace artgen
