// One open book file and its catalogue (header, names, languages, tables,
// page directory, shelf levels).
//
// Every getter reads the header afresh (nothing is cached, so the file may
// be large and the object small) and checks every offset and count against
// the file: a getter answers a kDamaged fault instead of reading outside it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "book_reader.h"
#include "string_list.h"

namespace bookcore {

// The thirteen words of a table record.
struct TableRecord {
  std::array<uint32_t, layout::kTableRecordWords> words{};
  uint32_t operator[](layout::TableWord w) const { return words[w]; }
};

struct ShelfItem {
  uint32_t value = 0;
  uint32_t nameOffset = 0;
};

// Where a stored page's bytes lie.
struct PageExtent {
  uint64_t dataOffset = 0;
  uint32_t size = 0;
};

class Book {
 public:
  explicit Book(std::unique_ptr<ByteSource> source);

  const BookReader& reader() const { return reader_; }
  Result<BookHeader> header() const { return reader_.header(); }

  // Header words at 4, 8, 12 and 16 (kind, format flag, view type, capability).
  Result<std::array<uint32_t, 4>> caps() const;
  Result<std::vector<uint8_t>> defaultCharAttr() const;  // 84 bytes
  Result<uint32_t> serial() const;
  Result<uint32_t> positionId() const;
  // The extended book number's bytes (its length is the vector's size).
  Result<std::vector<uint8_t>> exBookNumber() const;
  Result<uint8_t> exBookNumberLength() const;
  ChosenString bookName(uint32_t language) const;

  Result<uint8_t> languageCount() const;
  Result<uint8_t> language(uint32_t index) const;

  Result<uint8_t> tableCount() const;
  Result<TableRecord> table(uint32_t index) const;

  Result<uint32_t> pageCount() const;
  // The page's bytes must lie inside the file, so a size can be trusted
  // for allocation.
  Result<PageExtent> page(uint32_t number) const;
  // The first min(page size, limit) bytes of the page.
  Result<std::vector<uint8_t>> pageBytes(uint32_t number, uint32_t limit) const;

  Result<uint8_t> shelfCount() const;
  Result<ShelfItem> shelfItem(uint32_t index) const;

 private:
  Result<uint32_t> headerWord(layout::HeaderField field) const;
  // Count byte of a list of fixed-size items at the header field's offset.
  Result<uint8_t> listCount(layout::HeaderField field, const char* what) const;
  // Offset of item `index` of such a list, checked against the count.
  Result<uint64_t> listItem(layout::HeaderField field, uint32_t index, uint32_t itemSize, const char* what) const;

  std::unique_ptr<ByteSource> source_;
  BookReader reader_;
};

}  // namespace bookcore
