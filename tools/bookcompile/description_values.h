// The values of a book description (docs/book-source.md): blanks and words,
// numbers, language names, escaped text converted to a code page, and
// hexadecimal bytes. Faults name the problem only; the parser adds the file
// and line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "status.h"

namespace bookcompile {

// Blanks (space, tab) at both ends and a carriage return at the end dropped.
std::string_view trim(std::string_view s);
// The blank-separated words of s.
std::vector<std::string_view> words(std::string_view s);

// A u32 in decimal or, after "0x", hexadecimal; nothing else in s.
std::optional<uint32_t> number(std::string_view s);
// "en", "zhs", "zht", "ja", "ko" or a code 1-255.
std::optional<uint8_t> language(std::string_view s);

// encodeText's code page that keeps the UTF-8 bytes as they are.
inline constexpr uint32_t kNoConversion = 0;

// The value's bytes: escapes (\\ \r \n \t \xHH) resolved and the UTF-8 text
// between raw bytes converted to `codePage`. A character the code page
// cannot hold is a fault.
bookcore::Result<std::string> encodeText(std::string_view value, uint32_t codePage);

// Hexadecimal digit pairs (blanks allowed between them), at most `limit` bytes.
bookcore::Result<std::vector<uint8_t>> hexBytes(std::string_view value, size_t limit);

}  // namespace bookcompile
