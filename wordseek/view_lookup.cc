#include "view_lookup.h"

#include <cstdint>

#include "platform/code_page.h"

namespace wordseek {

namespace {

constexpr std::size_t kTagLength = 11;
constexpr std::string_view kTagPrefix = "fcharset";

// The code page of the tag's character set; 0 for one the view never sends.
uint32_t codePageOf(std::string_view tag) {
  if (tag.substr(0, kTagPrefix.size()) != kTagPrefix) return 0;
  std::string_view number = tag.substr(kTagPrefix.size());
  while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
  if (number == "0" || number == "130") return 1252;  // Latin text, and the view's Johab read as bytes
  if (number == "128") return 932;
  if (number == "134") return 936;
  if (number == "136") return 950;
  return 0;
}

bool isLatinLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// Han characters, kana and Hangul syllables: what a word of the Asian
// tables is made of (punctuation and symbols end it).
bool isAsianLetter(char16_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x3041 && c <= 0x30FF && c != 0x30FB) || (c >= 0xAC00 && c <= 0xD7AF);
}

}  // namespace

std::u16string wordToLookUp(std::string_view tagged) {
  if (tagged.size() <= kTagLength) return {};
  uint32_t codePage = codePageOf(tagged.substr(0, kTagLength));
  if (codePage == 0) return {};
  auto text = platform::toUtf16(codePage, tagged.substr(kTagLength));
  if (!text.ok() || text->empty()) return {};
  // The run of the first character's kind.
  bool (*sameKind)(char16_t) = isAsianLetter((*text)[0]) ? isAsianLetter : isLatinLetter;
  std::size_t end = 0;
  while (end < text->size() && sameKind((*text)[end])) ++end;
  return text->substr(0, end);
}

}  // namespace wordseek
