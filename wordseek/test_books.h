// Books for the lookup program's tests, written by the book writer into a
// fresh folder: a small page book with an English-keyed and a
// Chinese-keyed table, and the path of the built-in book.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "book_test_support.h"

namespace wordseek::testing {

using bookcore::testing::OpenedBook;
using bookcore::testing::TempFolder;

// Table 0 (English): the words below, one page each, in this order.
inline const std::vector<std::string> kEnglishWords = {
    "@2",  "apple", "apply", "bank@1", "bank@2", "cat", "dog",  "echo", "fig",  "gate", "hat",  "ink",
    "jam", "kite",  "lamp",  "moon",   "nest",   "owl", "pear", "quiz", "rose", "sun",  "tree", "vase",
};
// Table 1 (Chinese, Big5), in the keyword order: 銀行, 貓, 蘋果.
inline const std::vector<std::string> kChineseWords = {"\xBB\xC8\xA6\xE6", "\xBF\xDF", "\xC4\xAB\xAA\x47"};

inline bookcore::BookSpec lookupBook() {
  bookcore::BookSpec spec;
  spec.kind = 2;
  spec.name = {{1, "Lookup test"}};
  auto addTable = [&spec](uint32_t locale, const std::vector<std::string>& words) {
    bookcore::TableSpec table;
    table.locale = locale;
    table.name = {{1, "Words"}};
    for (const std::string& word : words) {
      table.keywords.push_back({word, uint32_t(table.pages.size()), 0, 1});
      table.pages.push_back(uint32_t(spec.pages.size()));
      spec.pages.push_back({"~B" + word + "\r\n~!", {}});
    }
    table.subPages = {{0, {{1, "Main"}}}, {0x7F, {{1, "Memo"}}}};
    spec.tables.push_back(table);
  };
  addTable(1, kEnglishWords);
  addTable(3, kChineseWords);
  return spec;
}

inline std::filesystem::path writeLookupBook(const TempFolder& folder) {
  auto path = folder.path() / "lookup.ebd";
  bookcore::testing::writeFile(path, bookcore::testing::mustWrite(lookupBook()).bytes);
  return path;
}

}  // namespace wordseek::testing
