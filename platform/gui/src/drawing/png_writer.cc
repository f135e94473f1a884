/*
 * Encodes the pixels row by row through one RGB buffer and reports success only if both libpng and
 * the closing of the file succeeded.
 */
#include "png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace platform::gui {

bool write_png(const std::string& path, int width, int height, const std::uint32_t* pixels) {
  if (width <= 0 || height <= 0 || !pixels) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(std::size_t(width) * 3);
  bool ok = false;
  // libpng reports errors by jumping back here with a nonzero value; the block is then skipped, ok
  // stays false and the cleanup below still runs.
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        std::uint32_t p = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
        // The top byte is dropped: 0x00FF8040 becomes FF, 80, 40.
        row[std::size_t(x) * 3] = png_byte(p >> 16);
        row[std::size_t(x) * 3 + 1] = png_byte(p >> 8);
        row[std::size_t(x) * 3 + 2] = png_byte(p);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  // fclose() comes first so that the file is closed even after a failure.
  return std::fclose(f) == 0 && ok;
}

}  // namespace platform::gui
