// The contents tree of a table (table words 9-11). Items are numbered from
// 1; item 1 is the root. Each record holds the item's page plus one, its
// previous link (previous sibling, or the parent for a first child), its next
// sibling, its first child and its name list. Items whose English name is the
// hidden marker are passed over by the visible-child walk.
//
// Links come from the file and may form cycles: a walk stops at the first
// item it reaches twice, and never takes more steps than the tree has items
// or the file could hold, so it always ends, and soon.
#pragma once

#include <cstdint>

#include "book.h"

namespace bookcore {

struct TreeItem {
  uint32_t pagePlusOne = 0;
  uint32_t previous = 0;
  uint32_t next = 0;
  uint32_t firstChild = 0;
  uint32_t nameOffset = 0;
};

class ContentsTree {
 public:
  ContentsTree(const BookReader& reader, const TableRecord& record) : reader_(reader), record_(record) {}

  uint32_t count() const { return record_[layout::kTableTreeCount]; }
  Result<TreeItem> item(uint32_t number) const;

  bool hasChildren(uint32_t number) const;
  // The first child that is not hidden, or 0.
  uint32_t visibleChild(uint32_t number) const;
  // The next sibling that is not hidden, or 0.
  uint32_t nextVisibleSibling(uint32_t number) const;
  // The parent, or 0 for items of the root level and on failure.
  uint32_t parent(uint32_t number) const;
  ChosenString text(uint32_t number, uint32_t language) const;
  // The item's book page, or -1 when it has none or cannot be read.
  int32_t page(uint32_t number) const;
  // The item listed for the book page, 0 on failure.
  uint32_t itemOfPage(uint32_t bookPage) const;

 private:
  class Walk;
  // 1 hidden, 0 visible, -1 no name could be read.
  int hidden(uint32_t number) const;

  const BookReader& reader_;
  TableRecord record_;
};

}  // namespace bookcore
