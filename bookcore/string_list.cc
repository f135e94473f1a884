#include "string_list.h"

#include <algorithm>
#include <cstring>

#include "platform/code_page.h"

namespace bookcore {

uint32_t resolveLanguage(uint32_t requested, const LanguageDefaults& defaults) {
  if (requested != 0) return requested;
  if (defaults.registryLanguage >= 2 && defaults.registryLanguage <= 5) return defaults.registryLanguage;
  const uint32_t ansiLanguage = platform::languageOfCodePage(defaults.ansiCodePage);
  return ansiLanguage != 0 ? ansiLanguage : 1;
}

ChosenString chooseString(const BookReader& reader, uint32_t offset, uint32_t language) {
  ChosenString chosen;
  auto count = reader.u8(offset, "string list");
  if (!count) return chosen;
  uint64_t at = uint64_t(offset) + 1;
  bool haveFallback = false;
  for (uint32_t i = 0; i < *count; ++i) {
    auto entryLanguage = reader.u8(at, "string list entry");
    auto length = reader.u8(at + 1, "string list entry");
    if (!entryLanguage || !length) break;
    auto text = reader.bytes(at + 2, *length, "string list text");
    if (!text) break;
    at += 2 + uint64_t(*length);
    bool wanted = *entryLanguage == language;
    if (wanted || !haveFallback || *entryLanguage == 1) {
      haveFallback = true;
      chosen.language = *entryLanguage;
      chosen.text.assign(text->begin(), text->end());
    }
    if (wanted) break;
  }
  return chosen;
}

void copyText(const std::string& text, char* buffer, uint32_t size) {
  if (buffer == nullptr || size == 0) return;
  size_t n = std::min<size_t>(text.size(), size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

}  // namespace bookcore
