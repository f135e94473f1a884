// A table of a page book (kinds 2 and 4): its pages are book pages listed in
// the table's page list, its keywords are entries of a keyword index sorted
// by the keyword order (keyword_order.h).
//
// Every count and offset comes from the file and is checked against it: a
// keyword or page whose bytes would lie outside the file is a kDamaged fault.
#pragma once

#include <cstdint>
#include <string>

#include "book.h"

namespace bookcore {

struct KeywordEntry {
  uint32_t page = 0;        // book page of the keyword's page
  uint32_t pageOffset = 0;  // byte offset of the keyword's place in it
  uint32_t lengthWord = 0;  // bits 0-15 length, bits 24-31 type byte
  std::string text;
};

class PageTable {
 public:
  PageTable(const Book& book, const TableRecord& record) : book_(book), record_(record) {}

  uint32_t pageCount() const { return record_[layout::kTablePageCount]; }
  uint32_t keywordCount() const { return record_[layout::kTableKeywordCount]; }

  // The book page listed for table page `page` (< pageCount()).
  Result<uint32_t> bookPage(uint32_t page) const;
  Result<PageExtent> page(uint32_t page) const;
  Result<std::vector<uint8_t>> pageBytes(uint32_t page, uint32_t limit) const;
  // The page-to-keyword list's entry for the table page (< pageCount()).
  Result<uint32_t> pageToKeyword(uint32_t page) const;

  // The keyword's fixed words, and its text when withText.
  Result<KeywordEntry> keyword(uint32_t keyword, bool withText) const;

  // Binary search with the "@1" match rule: the matching keyword's number,
  // or where the key would be inserted, clamped to the last keyword. 0 for
  // an empty key, an empty index or any read failure.
  uint32_t search(const std::string& key) const;
  // True when some keyword matches the key.
  bool exists(const std::string& key) const;

 private:
  // The probe's outcome: matched keyword number, or insertion point.
  struct Probe {
    bool matched = false;
    uint32_t position = 0;
    bool failed = false;
  };
  Probe probe(const std::string& key) const;

  const Book& book_;
  TableRecord record_;
};

}  // namespace bookcore
