#include "book_path.h"

#include <algorithm>

#include "platform/code_page.h"

namespace bookcore {

BookPath BookPath::fromUtf16(const EBDWChar* path) {
    BookPath result;
    std::u16string text;
    for (const EBDWChar* p = path; *p != 0; ++p) text.push_back(static_cast<char16_t>(*p));
    auto ansi = platform::fromUtf16(platform::kCodePageAnsi, text);
    if (ansi) {
        result.ansi_ = *ansi;
        result.converted_ = true;
    }
    std::string utf8 = platform::utf8FromUtf16(text);
    std::replace(utf8.begin(), utf8.end(), '\\', '/');
    result.host_ = utf8;
    return result;
}

}  // namespace bookcore
