// Fuzzes the book reader: any bytes, opened as a book and asked everything.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "book_probe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bookcore::probeBookBytes(std::vector<uint8_t>(data, data + size));
  return 0;
}
