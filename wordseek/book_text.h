// Text of the open book, read through BookCore with its caller-sized
// buffer rule (ask the size, allocate size + 1, fetch), and the code-page
// conversion the lookup program uses for it: the book's keywords and pages
// are 8-bit text shown through code page 950 (Big5; plain ASCII for the
// English table).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "BookCore.h"

namespace wordseek {

// The book's table languages that pick the lookup direction.
inline constexpr int kEnglishTable = 1;
inline constexpr int kChineseTable = 3;

// Keyword `key` of `table`, without its NUL; nullopt when it has no length
// or cannot be read (BookCore answers 0 or less).
std::optional<std::string> keywordBytes(HEBDBOOK book, int table, int key);

// The text of table page `page`, nullopt when the page is empty (size 0)
// or cannot be read. The bytes end before the page's terminating NUL.
std::optional<std::string> pageBytes(HEBDBOOK book, int table, int page);

// The text of sub page `subPage` of table page `page`, as pageBytes.
std::optional<std::string> subPageBytes(HEBDBOOK book, int table, uint32_t subPage, int page);

// The last table whose language is `language`, or -1 when there is none.
int lastTableOfLanguage(HEBDBOOK book, int language);

// Code page 950 to and from UTF-16 (what does not convert is replaced).
std::u16string fromBookText(std::string_view bytes);
std::string toBookText(std::u16string_view text);

// The part of a keyword before its first "@" (all of it when it has none).
std::u16string_view wordPart(std::u16string_view keyword);

}  // namespace wordseek
