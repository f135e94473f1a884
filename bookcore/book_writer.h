// Writes book files (".ebd") from a description held in memory. The book
// compiler (tools/bookcompile) fills a BookSpec from its text description;
// tests fill one directly. The layout written is described in
// docs/book-file.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "status.h"

namespace bookcore {

struct NameEntry {
  uint8_t language = 0;
  std::string text;  // bytes in the code page of the language, at most 255
};
using NameList = std::vector<NameEntry>;

struct SubPageSpec {
  uint32_t number = 0;
  NameList name;
};

struct KeywordSpec {
  std::string text;         // at most 65535 bytes
  uint32_t tablePage = 0;   // the table page (index into TableSpec::pages)
  uint32_t pageOffset = 0;  // byte offset of the keyword's place in the page
  uint8_t type = 0;
};

struct TreeItemSpec {
  uint32_t level = 0;                // 0 for the root level
  std::optional<uint32_t> bookPage;  // the book page the item leads to
  bool hidden = false;               // writes the hidden marker as English name
  NameList name;
};

struct TableSpec {
  uint32_t locale = 0;
  uint32_t dictClass = 0;
  uint32_t flags = 0;  // kind 1
  NameList name;
  std::optional<NameList> shortName;            // kind 1
  std::vector<std::vector<uint8_t>> levelInfo;  // kind 1; each padded to 256 bytes
  std::vector<SubPageSpec> subPages;
  std::vector<uint32_t> pages;        // kinds 2, 4: book page of each table page
  std::vector<KeywordSpec> keywords;  // kinds 2, 4; sorted by the writer
  std::vector<TreeItemSpec> tree;
};

struct PageSpec {
  std::string bytes;
  std::vector<uint32_t> prefix;  // kind 4 only
};

struct ShelfSpec {
  uint32_t value = 0;
  NameList name;
};

struct BookSpec {
  uint32_t kind = 1;
  uint32_t formatFlag = 0;
  uint32_t viewType = 0;
  uint32_t capability = 0;
  uint32_t serial = 0;
  uint32_t positionId = 0;
  NameList name;
  std::optional<std::vector<uint8_t>> charAttr = std::vector<uint8_t>(84, 0);  // padded to 84 bytes
  std::optional<std::string> exBookNumber;
  std::optional<std::vector<uint8_t>> languages;
  std::vector<ShelfSpec> shelves;
  std::vector<TableSpec> tables;
  std::vector<PageSpec> pages;
};

// The last page a tree item may lead to when it lies beyond the book's own
// pages (always so in a kind-1 book, whose items lead to dictionary pages):
// the page-to-item list is written out to the highest page an item names.
inline constexpr uint32_t kMaxTreePage = 0xFFFFFF;

// The bytes written and where the writer put things (for tests that damage
// a book on purpose).
struct WrittenBook {
  std::vector<uint8_t> bytes;
  std::vector<uint32_t> tableRecords;                 // offset of each table record
  std::vector<std::vector<uint32_t>> treeItems;       // per table, offset of each item record
  std::vector<uint32_t> pageOffsets;                  // offset of each book page
  std::vector<std::vector<uint32_t>> keywordEntries;  // per table, entries in sorted order
};

// Lays the book out. Fails naming the first thing that cannot be written
// (more than 255 tables, a name longer than 255 bytes, a keyword of a page
// the table lacks, a tree whose levels jump, a tree item page beyond both
// the book's pages and kMaxTreePage, a file past 4 GiB).
Result<WrittenBook> writeBook(const BookSpec& spec);

}  // namespace bookcore
