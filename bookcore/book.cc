#include "book.h"

#include <algorithm>

namespace bookcore {

using namespace layout;

Book::Book(std::unique_ptr<ByteSource> source) : source_(std::move(source)), reader_(*source_) {}

Result<uint32_t> Book::headerWord(HeaderField field) const {
  auto h = header();
  if (!h) return h.status();
  return h->word(field);
}

Result<std::array<uint32_t, 4>> Book::caps() const {
  auto h = header();
  if (!h) return h.status();
  return std::array<uint32_t, 4>{h->word(kHeaderKind), h->word(kHeaderFormatFlag), h->word(kHeaderViewType),
                                 h->word(kHeaderCapability)};
}

Result<std::vector<uint8_t>> Book::defaultCharAttr() const {
  auto offset = headerWord(kHeaderCharAttr);
  if (!offset) return offset.status();
  return reader_.bytes(*offset, kCharAttrSize, "default character attributes");
}

Result<uint32_t> Book::serial() const { return headerWord(kHeaderSerial); }
Result<uint32_t> Book::positionId() const { return headerWord(kHeaderPositionId); }

Result<uint8_t> Book::exBookNumberLength() const {
  auto offset = headerWord(kHeaderExBookNumber);
  if (!offset) return offset.status();
  return reader_.u8(*offset, "extended book number");
}

Result<std::vector<uint8_t>> Book::exBookNumber() const {
  auto offset = headerWord(kHeaderExBookNumber);
  if (!offset) return offset.status();
  auto length = reader_.u8(*offset, "extended book number");
  if (!length) return length.status();
  return reader_.bytes(uint64_t(*offset) + 1, *length, "extended book number");
}

ChosenString Book::bookName(uint32_t language) const {
  auto offset = headerWord(kHeaderBookName);
  if (!offset) return {};
  return chooseString(reader_, *offset, language);
}

Result<uint8_t> Book::listCount(HeaderField field, const char* what) const {
  auto offset = headerWord(field);
  if (!offset) return offset.status();
  return reader_.u8(*offset, what);
}

Result<uint64_t> Book::listItem(HeaderField field, uint32_t index, uint32_t itemSize, const char* what) const {
  auto offset = headerWord(field);
  if (!offset) return offset.status();
  auto count = reader_.u8(*offset, what);
  if (!count) return count.status();
  if (index >= *count) return damage(what, "index beyond the count");
  return uint64_t(*offset) + 1 + uint64_t(index) * itemSize;
}

Result<uint8_t> Book::languageCount() const { return listCount(kHeaderLanguages, "language list"); }

Result<uint8_t> Book::language(uint32_t index) const {
  auto at = listItem(kHeaderLanguages, index, 1, "language list");
  if (!at) return at.status();
  return reader_.u8(*at, "language list");
}

Result<uint8_t> Book::tableCount() const { return listCount(kHeaderTables, "table directory"); }

Result<TableRecord> Book::table(uint32_t index) const {
  auto at = listItem(kHeaderTables, index, 4, "table directory");
  if (!at) return at.status();
  auto recordOffset = reader_.u32(*at, "table directory");
  if (!recordOffset) return recordOffset.status();
  auto words = reader_.words(*recordOffset, kTableRecordWords, "table record");
  if (!words) return words.status();
  TableRecord record;
  std::copy(words->begin(), words->end(), record.words.begin());
  return record;
}

Result<uint32_t> Book::pageCount() const {
  auto offset = headerWord(kHeaderPages);
  if (!offset) return offset.status();
  return reader_.u32(*offset, "page directory");
}

Result<PageExtent> Book::page(uint32_t number) const {
  auto h = header();
  if (!h) return h.status();
  uint32_t directory = h->word(kHeaderPages);
  auto count = reader_.u32(directory, "page directory");
  if (!count) return count.status();
  if (number >= *count) return damage("page directory", "page number beyond the count");
  auto pageOffset = reader_.u32(uint64_t(directory) + 4 + 4 * uint64_t(number), "page directory");
  if (!pageOffset) return pageOffset.status();
  uint64_t at = *pageOffset;
  if (at == 0) return damage("page", "absent");
  if (h->kind() == kKindPrefixedPages) {
    auto prefixWords = reader_.u16(at, "page prefix");
    if (!prefixWords) return prefixWords.status();
    at += 2 + 4 * uint64_t(*prefixWords);
  }
  auto size = reader_.u32(at, "page size");
  if (!size) return size.status();
  at += 4;
  if (!reader_.fits(at, *size)) return damage("page", "runs past the end of the file");
  return PageExtent{at, *size};
}

Result<std::vector<uint8_t>> Book::pageBytes(uint32_t number, uint32_t limit) const {
  auto extent = page(number);
  if (!extent) return extent.status();
  return reader_.bytes(extent->dataOffset, std::min(extent->size, limit), "page");
}

Result<uint8_t> Book::shelfCount() const { return listCount(kHeaderShelfLevels, "shelf-level list"); }

Result<ShelfItem> Book::shelfItem(uint32_t index) const {
  auto at = listItem(kHeaderShelfLevels, index, kShelfItemSize, "shelf-level list");
  if (!at) return at.status();
  auto value = reader_.u32(*at, "shelf-level item");
  auto name = reader_.u32(*at + 4, "shelf-level item");
  if (!value || !name) return damage("shelf-level item", "past the end of the file");
  return ShelfItem{*value, *name};
}

}  // namespace bookcore
