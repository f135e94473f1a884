// EntryModel: what the entry page shows and remembers, without the window.
// It fetches a keyword's entry through BookCore, keeps the back stack and
// the history up to date as entries are shown, and holds the current
// table, page and sub page with the "更多" items of that page.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "back_stack.h"
#include "history_list.h"
#include "key_position.h"
#include "sub_page_list.h"

namespace wordseek {

// One entry ready for the view: the word box text and the entry's bytes.
struct EntryText {
  std::u16string word;              // the keyword cut at its first "@"
  std::optional<std::string> text;  // nullopt for an empty page
};

// Whether "前一個" and "後一個" are greyed for a shown keyword.
struct NavigationState {
  bool previousGreyed = false;
  bool nextGreyed = false;
};

class EntryModel {
 public:
  // As many sub-page items as the submenu has command ids (11054-11074).
  static constexpr std::size_t kMaxSubPages = 21;

  EntryModel(HEBDBOOK book, HistoryList& history) : book_(book), history_(history) {}

  // The entry of `position`. With `record` a non-empty page is recorded:
  // the entry recorded before it goes on the back stack, the page into the
  // history. Without it (walking back) nothing changes.
  EntryText show(const KeyPosition& position, bool record);

  // The next entry of the walk back, or nullopt with an empty back stack.
  std::optional<KeyPosition> walkBack();

  // Makes `position` the current entry and lists its sub pages. The
  // current sub page goes back to 0 (the main page) unless kept.
  void setCurrent(const KeyPosition& position, bool keepSubPage = false);

  // Chooses "更多" item k of the current entry: the sub page's text, or for
  // item 0 the main page again (recorded like any lookup). nullopt when k
  // is not listed.
  std::optional<EntryText> showSubPage(std::size_t k);

  int currentTable() const { return currentTable_; }
  int currentPage() const { return currentPage_; }
  std::size_t currentSubPage() const { return currentSubPage_; }
  const std::vector<SubPageItem>& subPages() const { return subPages_; }
  const BackStack& backStack() const { return backStack_; }

  // "前一個" is greyed on key 0; otherwise "後一個" on the last page of
  // `selectionTable` (the search page's table, which the commands move in).
  NavigationState navigation(const KeyPosition& shown, int selectionTable) const;
  // Only an English table's words are spoken.
  bool isEnglishTable(int table) const;

 private:
  HEBDBOOK book_;
  HistoryList& history_;
  BackStack backStack_;
  std::optional<PagePair> lastRecorded_;
  int currentTable_ = 0;
  int currentPage_ = 0;
  std::size_t currentSubPage_ = 0;
  std::vector<SubPageItem> subPages_;
};

}  // namespace wordseek
