// Code-page conversion between the engines' 8-bit text and UTF-16 window text.
//
// The device converted with its own tables (multi-byte to wide and back). We
// convert with iconv for these code pages:
//   1252 Western, 936 Simplified Chinese (GBK), 950 Traditional Chinese (Big5),
//   932 Japanese (Shift-JIS), 949 Korean (Unified Hangul Code),
// plus kCodePageUtf8, and kCodePageAnsi which stands for ansiCodePage()
// (system_settings.h). Any other code page fails with kUnsupported.
//
// Text that does not convert never fails a call; it is replaced, the way the
// device replaced it:
//  * 8-bit -> UTF-16: a byte or pair with no character becomes U+FFFD. A lead
//    byte followed by a byte of that code page's trail range counts as one
//    pair (one U+FFFD); a lead byte followed by anything else (a CR, the end
//    of the text) becomes U+FFFD alone and the next byte is read afresh, so
//    line ends and ASCII are never swallowed. In 1252 the five bytes with no
//    assigned character (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control
//    characters of the same value, so every 1252 byte string round-trips.
//    Pairs in the user-defined areas of the Asian code pages become U+FFFD.
//  * UTF-16 -> 8-bit: a character the code page lacks becomes '?' (and a
//    character of UTF-8 output that is an unpaired surrogate becomes U+FFFD);
//    `usedDefault` (when given) is set when that happened.
// NUL bytes and characters convert like any other; lengths are explicit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace platform {

inline constexpr uint32_t kCodePageAnsi = 0;
inline constexpr uint32_t kCodePageUtf8 = 65001;

// True for the code pages listed above (kCodePageAnsi counts when the
// setting names one of them).
bool isSupportedCodePage(uint32_t codePage);

// The language codes the engines and files use: 1 English, 2 Simplified
// Chinese, 3 Traditional Chinese, 4 Japanese, 5 Korean.
bool isLanguageCode(uint32_t language);

// The code page text of a language is held in: 1252, 936, 950, 932, 949.
// Any other value is treated as English (1252), which is what the device did
// for languages it did not know.
uint32_t codePageOfLanguage(uint32_t language);

// The language whose text `codePage` holds, or 0 for a code page no
// language uses (UTF-8, unsupported pages).
uint32_t languageOfCodePage(uint32_t codePage);

// True when `byte` starts a two-byte character in `codePage` (932, 936, 949,
// 950); false for single-byte code pages and UTF-8.
bool isLeadByte(uint32_t codePage, unsigned char byte);

Result<std::u16string> toUtf16(uint32_t codePage, std::string_view bytes);
Result<std::string> fromUtf16(uint32_t codePage, std::u16string_view text, bool* usedDefault = nullptr);

// UTF-8 helpers (host file names, the registry file, logs). Invalid UTF-8
// bytes become U+FFFD; unpaired surrogates become U+FFFD.
std::u16string utf16FromUtf8(std::string_view utf8);
std::string utf8FromUtf16(std::u16string_view text);

// 8-bit text of `codePage` to and from UTF-8, with the same replacements.
Result<std::string> utf8FromCodePage(uint32_t codePage, std::string_view bytes);
Result<std::string> codePageFromUtf8(uint32_t codePage, std::string_view utf8, bool* usedDefault = nullptr);

}  // namespace platform
