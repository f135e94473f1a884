// Any bytes as "History.dat": parsing never reads out of bounds, and what
// it gives writes back to bytes that parse to the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "history_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto records = wordseek::parseHistory(std::string_view(reinterpret_cast<const char*>(data), size));
  if (wordseek::parseHistory(wordseek::serializeHistory(records)) != records) std::abort();
  return 0;
}
