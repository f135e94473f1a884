#include "platform/system_settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "env.h"

namespace platform {
namespace {

std::string lowered(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The whole text must be a number that fits: "950" passes, "950x" and "" do not. For "950x" `out`
// is still set to 950, so callers must look at the result first.
bool parseUnsigned(const std::string& text, uint32_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && ptr == end;
}

}  // namespace

uint32_t ansiCodePage() {
  uint32_t codePage = 0;
  if (auto value = internal::envSetting("WORDSEEK_ANSI_CODEPAGE");
      value && parseUnsigned(*value, codePage) && codePage != 0) {
    return codePage;
  }
  return 950;
}

uint32_t systemDefaultLocale() {
  auto value = internal::envSetting("WORDSEEK_DEFAULT_LOCALE");
  if (!value) return kLocaleTraditionalChinese;
  uint32_t numeric = 0;
  // "0" is not taken as a locale; it matches no name below either and ends at the fallback.
  if (parseUnsigned(*value, numeric) && numeric != 0) return numeric;
  const std::string name = lowered(*value);
  if (name == "traditional chinese") return kLocaleTraditionalChinese;
  if (name == "simplified chinese") return kLocaleSimplifiedChinese;
  if (name == "japanese") return kLocaleJapanese;
  if (name == "korean") return kLocaleKorean;
  if (name == "english") return kLocaleEnglishUs;
  return kLocaleTraditionalChinese;
}

double timeScale() {
  auto value = internal::envSetting("WORDSEEK_TIME_SCALE");
  if (!value) return 1.0;
  double scale = 0;
  const char* end = value->data() + value->size();
  auto [ptr, error] = std::from_chars(value->data(), end, scale);
  // An unreadable setting means real time.
  if (error != std::errc() || ptr != end || !(scale > 0 && scale < 1e6)) return 1.0;
  return scale;
}

}  // namespace platform
