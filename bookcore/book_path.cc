/*
 * Turns a caller's UTF-16 path into an 8-bit ANSI copy and a host file name; the two conversions
 * are separate, so the host name is still worked out when the text has no ANSI form.
 */
#include "book_path.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/device_path.h"

namespace bookcore {

std::filesystem::path hostPathOf(std::string utf8) {
  if (!utf8.empty() && utf8.front() == '\\') {
    // A device path, rooted at "\": only inside the device root.
    auto host = platform::hostPathFromDevice(utf8);
    return host ? platform::resolveCase(*host) : std::filesystem::path();
  }
  // Reached by host paths only: "books\a.ebd" becomes "books/a.ebd" before letter case is matched.
  std::replace(utf8.begin(), utf8.end(), '\\', '/');
  return platform::resolveCase(utf8);
}

BookPath BookPath::fromUtf16(const EBDWChar* path) {
  BookPath result;
  std::u16string text;
  for (const EBDWChar* p = path; *p != 0; ++p) text.push_back(static_cast<char16_t>(*p));
  auto ansi = platform::fromUtf16(platform::kCodePageAnsi, text);
  if (ansi) {
    result.ansi_ = *ansi;
    result.converted_ = true;
  }
  result.host_ = hostPathOf(platform::utf8FromUtf16(text));
  return result;
}

}  // namespace bookcore
