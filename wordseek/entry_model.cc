/*
 * Turns keyword positions into entries for display and keeps the back stack, the history and the
 * list of sub pages in step with them. setCurrent has to run before showSubPage, which works from
 * the table, page and list stored there and finds nothing while the list is empty.
 */
#include "entry_model.h"

#include "book_text.h"

namespace wordseek {

namespace {

// The word box text of a keyword: the part before its first "@".
std::u16string wordOf(HEBDBOOK book, int table, int key) {
  auto keyword = keywordBytes(book, table, key);
  return keyword ? std::u16string(wordPart(fromBookText(*keyword))) : std::u16string();
}

}  // namespace

EntryText EntryModel::show(const KeyPosition& position, bool record) {
  EntryText entry;
  entry.word = wordOf(book_, position.table, position.key);
  int page = EBDGetKeyPageNo(book_, position.table, position.key);
  entry.text = pageBytes(book_, position.table, page);
  if (entry.text && record) {
    // The stack receives the page recorded before this one, so after keys 1, 5 and 7 it holds the
    // pages of 1 and 5, and a walk back starts at 5.
    if (lastRecorded_) backStack_.push(*lastRecorded_);
    history_.record(position.table, page);
    lastRecorded_ = PagePair{position.table, page};
  }
  return entry;
}

std::optional<KeyPosition> EntryModel::walkBack() {
  auto pair = backStack_.walkBack();
  if (!pair) return std::nullopt;
  return KeyPosition{book_, pair->table, EBDPageToKey(book_, pair->table, pair->page)};
}

void EntryModel::setCurrent(const KeyPosition& position, bool keepSubPage) {
  currentTable_ = position.table;
  currentPage_ = EBDGetKeyPageNo(book_, position.table, position.key);
  subPages_ = listSubPages(book_, currentTable_, currentPage_, kMaxSubPages);
  // Checked against the new list: a kept index of 3 falls back to 0 when the new page lists only
  // two items.
  if (!keepSubPage || currentSubPage_ >= subPages_.size()) currentSubPage_ = 0;
}

std::optional<EntryText> EntryModel::showSubPage(std::size_t k) {
  if (k >= subPages_.size()) return std::nullopt;
  currentSubPage_ = k;
  if (k == 0) return show({book_, currentTable_, EBDPageToKey(book_, currentTable_, currentPage_)}, true);
  EntryText entry;
  entry.word = wordOf(book_, currentTable_, EBDPageToKey(book_, currentTable_, currentPage_));
  entry.text = subPageBytes(book_, currentTable_, subPages_[k].id, currentPage_);
  return entry;
}

NavigationState EntryModel::navigation(const KeyPosition& shown, int selectionTable) const {
  if (shown.key == 0) return {true, false};
  // Keys count from 0, so with 24 pages key 23 is the last.
  return {false, EBDGetTablePageCount(book_, selectionTable) == shown.key + 1};
}

bool EntryModel::isEnglishTable(int table) const { return EBDGetTableLocal(book_, table) == kEnglishTable; }

}  // namespace wordseek
