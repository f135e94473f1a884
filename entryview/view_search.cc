// The view's search: viewSearch and viewSearchNext.
#include <algorithm>

#include "platform/win_user.h"
#include "search.h"
#include "view.h"

namespace entryview {

void View::search(const char* text) {
  searchText_ = searchTextOf(text ? std::string_view(text) : std::string_view());
  searchPos_ = kNone;
  if (!runSearch()) notifyParent(kNotifyNotFound, 0, 0);
  if (window_) SetFocus(window_);
}

void View::searchNext() {
  if (searchText_.empty()) {
    notifyParent(kNotifyNoSearchText, 0, 0);
    return;
  }
  const bool hadMatch = searchPos_ != kNone;
  if (hadMatch) searchPos_ += int(searchText_.size());
  if (runSearch()) return;
  if (!hadMatch) {
    notifyParent(kNotifyNotFound, 0, 0);
    return;
  }
  searchPos_ = kNone;  // past the last match: from the top once more
  if (!runSearch()) notifyParent(kNotifyNotFound, 0, 0);
}

// Searches from searchPos_ (or the top) and selects the match.
bool View::runSearch() {
  VisibleText text(model_);
  auto at = text.find(searchText_, searchPos_ == kNone ? 0 : searchPos_);
  if (!at) {
    searchPos_ = kNone;
    return false;
  }
  searchPos_ = *at;
  const TextPosition start = text.positionOf(*at);
  const TextPosition end = text.positionOf(*at + int(searchText_.size()));
  clearSelection();
  const Line* line = model_.lines().at(lineOfPosition(model_, start));
  if (line && (line->y < scrollY_ || line->y + line->height > scrollY_ + clientHeight_)) {
    anchor_ = start;
    end_ = end;
    markElements(model_, start, end);
    showDocY(line->y);
  } else {
    setSelection(start, end);
  }
  return true;
}

// Scrolls so that the line 40 pixels above y is at the top, and repaints.
void View::showDocY(int docY) {
  scrollY_ = std::clamp(docY - 40, 0, bottomScroll());
  if (const Line* line = model_.lines().at(model_.lineAtPoint(scrollY_)))
    scrollY_ = std::clamp(line->y, 0, bottomScroll());
  updateFirstVisible();
  updateScrollBar();
  repaintAll();
}

}  // namespace entryview
