/*
 * Opens a byte vector in memory as a book session and calls its getters with small fixed
 * arguments, folding the return values into one number. The magic check comes first, so bytes
 * without a usable header yield 0 and no session is made. Book-level answers are folded first,
 * then the sums of at most four tables are added.
 */
#include "book_probe.h"

#include <memory>

#include "BookCore.h"
#include "book_session.h"

namespace bookcore {

namespace {

// Constant defaults let the same bytes resolve languages alike on every run.
LanguageDefaults fixedDefaults() { return LanguageDefaults{0, 950}; }

uint64_t probeTable(const BookSession& s, uint32_t t) {
  uint64_t sum = 0;
  char buffer[64];
  uint32_t number = 0;
  uint8_t block[256];
  // The fold depends on order: 1 then 2 gives 33, 2 then 1 gives 63. Unsigned arithmetic lets it
  // wrap.
  auto add = [&sum](int64_t v) { sum = sum * 31 + static_cast<uint64_t>(v); };
  add(s.tableName(t, 0, false, buffer, sizeof buffer));
  add(s.tableName(t, 1, true, buffer, sizeof buffer));
  add(s.tablePageCount(t));
  add(s.keyCount(t));
  add(s.subCount(t));
  add(s.treeCount(t));
  add(s.isAddInApp(t, 0xFFFFFFFF));
  add(s.levelInfo(t, 0, block));
  add(s.searchKeyWord(t, "bank", 4));
  add(s.searchKeyWord(t, "\xa4\x40", 2));
  add(s.isExistWord(t, "apple"));
  add(s.spellVerify(t, 0, 0));
  // Runs past the end of a table with fewer than six items, so out-of-range numbers are asked for
  // too.
  for (uint32_t i = 0; i < 6; ++i) {
    add(s.tablePageSize(t, i));
    add(s.tablePage(t, i, buffer, sizeof buffer));
    add(s.keyWordLength(t, i));
    add(s.keyWord(t, i, buffer, sizeof buffer));
    add(s.keyPageNo(t, i));
    add(s.keyPageOffset(t, i));
    add(s.pageToKey(t, i));
    add(s.subName(t, i, &number, 3, buffer, sizeof buffer));
    add(s.isExistSubPage(t, 0x7F, i));
    add(s.subPageSize(t, 1, i));
    add(s.treeHasChildren(t, i));
    add(s.treeChild(t, i));
    add(s.treeNextSibling(t, i));
    add(s.treeParent(t, i));
    add(s.treeText(t, i, 1, buffer, sizeof buffer));
    add(s.treeItemToPage(t, i));
    add(s.treePageToItem(t, i));
  }
  return sum;
}

}  // namespace

uint64_t probeBookBytes(const std::vector<uint8_t>& bytes, int* openResult) {
  auto book = std::make_unique<Book>(std::make_unique<MemorySource>(bytes));
  auto header = book->header();
  int result = !header || !header->hasMagic() ? EBD_ERR_OPEN : EBD_OK;
  if (openResult != nullptr) *openResult = result;
  if (result != EBD_OK) return 0;
  EBDBookRecord record{};
  NoSymbols none;
  // The record and the empty symbol table are declared before the session, so they outlive it, its
  // destructor included.
  BookSession s(std::move(book), none, none, &record, &fixedDefaults);
  uint64_t sum = 0;
  auto add = [&sum](int64_t v) { sum = sum * 31 + static_cast<uint64_t>(v); };
  const Book& b = s.book();
  add(b.bookName(3).language);
  add(b.caps().ok());
  add(b.defaultCharAttr().ok());
  add(b.exBookNumber().ok());
  add(b.languageCount().valueOr(0));
  add(b.shelfCount().valueOr(0));
  add(b.pageCount().valueOr(0));
  add(b.language(1).valueOr(0));
  for (uint32_t i = 0; i < 4; ++i) {
    auto shelf = b.shelfItem(i);
    if (shelf) add(chooseString(b.reader(), shelf->nameOffset, 2).language);
    auto page = b.pageBytes(i, 4096);
    add(page ? static_cast<int64_t>(page->size()) : -1);
  }
  // A damaged count can be in the billions, hence the limit of four.
  uint32_t tables = b.tableCount().valueOr(0);
  for (uint32_t t = 0; t < tables && t < 4; ++t) sum += probeTable(s, t);
  return sum;
}

}  // namespace bookcore
