// Feeds arbitrary bytes to the bitmap packer; what it returns must be a
// 40-byte header, a table of the count it states and rows of the size it
// states, nothing more.
#include <cstdint>
#include <cstring>

#include "packed_bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto packed = entryview::packBitmapFile({reinterpret_cast<const char*>(data), size});
  if (!packed) return 0;
  std::uint32_t colours = 0, imageSize = 0;
  if (packed->size() < 40) __builtin_trap();
  std::memcpy(&colours, packed->data() + 32, 4);
  std::memcpy(&imageSize, packed->data() + 20, 4);
  if (packed->size() != 40 + std::size_t(colours) * 4 + imageSize || colours > 256) __builtin_trap();
  return 0;
}
