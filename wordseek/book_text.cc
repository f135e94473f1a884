/*
 * Reads keywords, pages and sub pages of an open book as bytes, and converts between such bytes
 * and UTF-16. The three readers hand their size and a fetch callback to readSized and answer
 * nullopt on failure, while the two converters answer an empty string.
 */
#include "book_text.h"

#include <vector>

#include "platform/code_page.h"

namespace wordseek {

namespace {

constexpr uint32_t kBookCodePage = 950;

// A buffer of size + 1 zeroed bytes filled by `fetch`; nullopt when the
// size is not positive or the fetch answers 0 or less.
template <typename Fetch>
std::optional<std::string> readSized(int size, Fetch fetch) {
  if (size <= 0) return std::nullopt;
  std::vector<char> buffer(std::size_t(size) + 1, '\0');
  if (fetch(buffer.data(), size + 1) <= 0) return std::nullopt;
  buffer[std::size_t(size)] = '\0';
  // Copies up to the first NUL, so the text can be shorter than the size asked for.
  return std::string(buffer.data());
}

}  // namespace

std::optional<std::string> keywordBytes(HEBDBOOK book, int table, int key) {
  return readSized(EBDGetKeyWordLength(book, table, key),
                   [&](char* buffer, int size) { return EBDGetKeyWord(book, table, key, buffer, size); });
}

std::optional<std::string> pageBytes(HEBDBOOK book, int table, int page) {
  return readSized(EBDGetTablePageSize(book, table, page),
                   [&](char* buffer, int size) { return EBDGetTablePage(book, table, page, buffer, size); });
}

std::optional<std::string> subPageBytes(HEBDBOOK book, int table, uint32_t subPage, int page) {
  int number = int(subPage);
  return readSized(EBDGetSubPageSize(book, table, number, page),
                   [&](char* buffer, int size) { return EBDGetSubPage(book, table, number, page, buffer, size); });
}

int lastTableOfLanguage(HEBDBOOK book, int language) {
  int found = -1;
  // Runs through every table without stopping at a match: languages 1, 3, 1 give table 2 for
  // language 1.
  for (int table = 0, count = EBDGetTableCount(book); table < count; ++table)
    if (EBDGetTableLocal(book, table) == language) found = table;
  return found;
}

std::u16string fromBookText(std::string_view bytes) {
  auto text = platform::toUtf16(kBookCodePage, bytes);
  return text.ok() ? std::move(text).value() : std::u16string();
}

std::string toBookText(std::u16string_view text) {
  auto bytes = platform::fromUtf16(kBookCodePage, text);
  return bytes.ok() ? std::move(bytes).value() : std::string();
}

// Without an "@" find gives npos and substr keeps everything. The result points into the caller's
// text, which must outlive it.
std::u16string_view wordPart(std::u16string_view keyword) { return keyword.substr(0, keyword.find(u'@')); }

}  // namespace wordseek
