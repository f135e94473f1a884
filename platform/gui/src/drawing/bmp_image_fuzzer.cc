// Any bytes: the bitmap readers return an image or an error, never more.
#include <cstddef>
#include <cstdint>

#include "bmp_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)platform::gui::read_bmp_file(data, size);
  (void)platform::gui::read_dib(data, size);
  return 0;
}
