// For any bytes, conversion in every code page ends, stays in bounds, and the
// UTF-16 result converts back without failing. The first byte picks the
// code page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/code_page.h"
#include "platform/folder_listing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const uint32_t kCodePages[] = {1252, 936, 950, 932, 949, platform::kCodePageUtf8};
  const uint32_t codePage = kCodePages[data[0] % 6];
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  auto text = platform::toUtf16(codePage, bytes);
  if (!text.ok() || text->size() > bytes.size()) std::abort();  // never more characters than bytes
  if (!platform::fromUtf16(codePage, *text).ok()) std::abort();
  std::u16string units(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  (void)platform::fromUtf16(codePage, units);
  (void)platform::utf8FromUtf16(units);
  // The wildcard matcher shares the fuzzer: the first half is the pattern.
  (void)platform::matchesWildcard(bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2));
  return 0;
}
