// What the book writer refuses: things the file cannot hold, or that would
// make the writer itself run out of memory.
#include <gtest/gtest.h>

#include "book_writer.h"

namespace bookcore {
namespace {

BookSpec bookWithTreePage(uint32_t kind, uint32_t page) {
  BookSpec spec;
  spec.kind = kind;
  if (kind != 1) spec.pages = {{"only page", {}}};
  TableSpec table;
  table.locale = 1;
  if (kind != 1) table.pages = {0};
  table.tree = {{0, page, false, {{1, "Root"}}}};
  spec.tables = {table};
  return spec;
}

TEST(BookWriter, TreeItemPagesMustFitThePageToItemList) {
  struct Case {
    uint32_t kind;
    uint32_t page;
    bool written;
  } cases[] = {
      {1, 0, true},
      {1, 1000, true},
      {2, 0, true},
      {4, 7, true},  // a page past the book's pages is still written
      {1, kMaxTreePage + 1, false},
      {2, kMaxTreePage + 1, false},
      {1, 0xFFFFFFFFu, false},  // page + 1 would not fit its field
  };
  for (const auto& c : cases) {
    auto written = writeBook(bookWithTreePage(c.kind, c.page));
    EXPECT_EQ(written.ok(), c.written) << "kind " << c.kind << " page " << c.page << ": " << written.status().message();
  }
}

}  // namespace
}  // namespace bookcore
