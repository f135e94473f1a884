// The text of one dictionary's words: which code page they are in, and where
// their characters begin.
//
// Stored words are bytes in the code page of the dictionary's headword
// language; window text is UTF-16. A word may carry a suffix that starts at
// its first "@": the notebook keeps it, but never shows, asks or speaks it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace wordbook {

// Headword languages, byte 0 of a dictionary class.
inline constexpr uint8_t kLanguageEnglish = 1;

// 1252, 936, 950, 932 or 949 for languages 1 to 5; 0 (the system code page)
// for any other language.
uint32_t codePageOfLanguage(uint8_t language);

// The headword language of a dictionary class.
inline uint8_t headwordLanguage(uint32_t dictionaryClass) { return static_cast<uint8_t>(dictionaryClass & 0xFF); }

// The length of the character that starts at `bytes[at]`: 2 for a lead byte
// followed by another byte in a double-byte code page, else 1.
size_t characterLength(uint32_t codePage, std::string_view bytes, size_t at);

// The number of characters in `bytes`.
size_t characterCount(uint32_t codePage, std::string_view bytes);

// The part of a stored word before its first "@" character (all of it
// without one). A 0x40 byte that is the second half of a double-byte
// character is not an "@".
std::string_view withoutSuffix(uint32_t codePage, std::string_view word);
std::u16string_view withoutSuffix(std::u16string_view word);

// A stored word as window text, without its suffix; bytes that do not
// convert become U+FFFD.
std::u16string displayText(uint32_t codePage, std::string_view word);

}  // namespace wordbook
