#include "page_table.h"

#include "keyword_order.h"

namespace bookcore {

using namespace layout;

Result<uint32_t> PageTable::bookPage(uint32_t page) const {
  if (page >= pageCount()) return damage("table page list", "page beyond the table's page count");
  return book_.reader().arrayWord(record_[kTablePageList], page, "table page list");
}

Result<PageExtent> PageTable::page(uint32_t page) const {
  auto number = bookPage(page);
  if (!number) return number.status();
  return book_.page(*number);
}

Result<std::vector<uint8_t>> PageTable::pageBytes(uint32_t page, uint32_t limit) const {
  auto number = bookPage(page);
  if (!number) return number.status();
  return book_.pageBytes(*number, limit);
}

Result<uint32_t> PageTable::pageToKeyword(uint32_t page) const {
  if (page >= pageCount()) return damage("page-to-keyword list", "page beyond the table's page count");
  return book_.reader().arrayWord(record_[kTablePageToKeyword], page, "page-to-keyword list");
}

Result<KeywordEntry> PageTable::keyword(uint32_t keyword, bool withText) const {
  if (keyword >= keywordCount()) return damage("keyword index", "keyword beyond the count");
  const BookReader& reader = book_.reader();
  auto entry = reader.arrayWord(record_[kTableKeywordIndex], keyword, "keyword index");
  if (!entry) return entry.status();
  auto fixed = reader.words(*entry, kKeywordEntryHeader / 4, "keyword entry");
  if (!fixed) return fixed.status();
  KeywordEntry result{(*fixed)[0], (*fixed)[1], (*fixed)[2], {}};
  if (withText) {
    auto text = reader.bytes(uint64_t(*entry) + kKeywordEntryHeader, keywordLength(result.lengthWord), "keyword text");
    if (!text) return text.status();
    result.text.assign(text->begin(), text->end());
  }
  return result;
}

PageTable::Probe PageTable::probe(const std::string& key) const {
  Probe result;
  uint32_t count = keywordCount();
  if (key.empty() || count == 0 || record_[kTableKeywordIndex] == 0) {
    result.failed = true;
    return result;
  }
  int64_t lo = 0, hi = int64_t(count) - 1;
  while (lo <= hi) {
    int64_t mid = (lo + hi) / 2;
    auto entry = keyword(static_cast<uint32_t>(mid), true);
    if (!entry) {
      result.failed = true;
      return result;
    }
    int c = matchKeyword(entry->text, key);
    if (c == 0) {
      result.matched = true;
      result.position = static_cast<uint32_t>(mid);
      return result;
    }
    if (c < 0) {
      lo = mid + 1;
    } else {
      if (mid == 0) return result;  // before the first keyword: position 0
      hi = mid - 1;
    }
  }
  result.position = lo == int64_t(count) ? count - 1 : static_cast<uint32_t>(lo);
  return result;
}

uint32_t PageTable::search(const std::string& key) const {
  Probe p = probe(key);
  return p.failed ? 0 : p.position;
}

bool PageTable::exists(const std::string& key) const {
  Probe p = probe(key);
  return !p.failed && p.matched;
}

}  // namespace bookcore
