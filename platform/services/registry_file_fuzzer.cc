// For any bytes the registry file parser never crashes or loops, and what it
// accepts prints back to text that parses to the same content.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "registry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = platform::internal::parseRegistry(text);
  if (!parsed.ok()) return 0;
  const std::string printed = platform::internal::serializeRegistry(*parsed);
  auto again = platform::internal::parseRegistry(printed);
  if (!again.ok() || platform::internal::serializeRegistry(*again) != printed) std::abort();
  return 0;
}
