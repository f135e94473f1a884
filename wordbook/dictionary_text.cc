/*
 * Steps through stored words by characterLength, so a byte is compared with "@" only where a
 * character begins.
 */
#include "dictionary_text.h"

#include "platform/code_page.h"

namespace wordbook {

uint32_t codePageOfLanguage(uint8_t language) {
  return platform::isLanguageCode(language) ? platform::codePageOfLanguage(language) : platform::kCodePageAnsi;
}

size_t characterLength(uint32_t codePage, std::string_view bytes, size_t at) {
  if (at + 1 < bytes.size() && platform::isLeadByte(codePage, static_cast<unsigned char>(bytes[at]))) return 2;
  return 1;
}

size_t characterCount(uint32_t codePage, std::string_view bytes) {
  size_t count = 0;
  for (size_t at = 0; at < bytes.size(); at += characterLength(codePage, bytes, at)) ++count;
  return count;
}

std::string_view withoutSuffix(uint32_t codePage, std::string_view word) {
  for (size_t at = 0; at < word.size(); at += characterLength(codePage, word, at)) {
    // With Big5 bytes A4 40 40 6E, the first step skips two bytes, the "@" is found at index 2,
    // and A4 40 is returned.
    if (word[at] == '@') return word.substr(0, at);
  }
  return word;
}

std::u16string_view withoutSuffix(std::u16string_view word) { return word.substr(0, word.find(u'@')); }

std::u16string displayText(uint32_t codePage, std::string_view word) {
  auto text = platform::toUtf16(codePage, withoutSuffix(codePage, word));
  // The second cut catches any "@" present only after conversion; a failed conversion gives an
  // empty string.
  return text.ok() ? std::u16string(withoutSuffix(*text)) : std::u16string();
}

}  // namespace wordbook
