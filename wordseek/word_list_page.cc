/*
 * Keeps one list of words for both modes and moves a selection and a scroll position through it.
 * Filling and the arrow keys change selected_ and top_ together, so that the selected row stays
 * inside the visible column, and then invalidate what changed. Painting and the test driver's row
 * query read that same state, while Enter just sends the frame the selected index.
 */
#include "word_list_page.h"

#include <algorithm>

#include "app/frame.h"
#include "app/painter.h"
#include "app/resources.h"
#include "platform/gui_driver.h"
#include "frame_messages.h"
#include "caption_font.h"
#include "picture_ids.h"
#include "wordseek_resources.h"

namespace wordseek {

WordListPage::WordListPage(bool wide)
    : column_(wordListRows(wide)),
      caption_(wordListCaption(wide)),
      captionFont_(createCaptionFont(wide)),
      picture_(kWordListBackground, wide),
      fonts_(wide) {}

WordListPage::~WordListPage() { DeleteObject(captionFont_); }

bool WordListPage::onCreate() {
  historyCaption_ = app::loadString(res::IDS_HISTORY_CAPTION);
  userCaption_ = app::loadString(res::IDS_USER_WORDS_CAPTION);
  return true;
}

UINT WordListPage::softKeyMenu() const { return userMode_ ? res::IDR_USER_WORDS : res::IDR_HISTORY; }

void WordListPage::fillWithHistory(std::vector<std::u16string> rows) { fill(std::move(rows), false, 0); }

void WordListPage::fillWithUserWords(std::vector<std::u16string> rows, int selected) {
  fill(std::move(rows), true, selected);
}

void WordListPage::fill(std::vector<std::u16string> rows, bool userMode, int selected) {
  rows_ = std::move(rows);
  userMode_ = userMode;
  int count = int(rows_.size());
  // selected_ is settled first because top_ is clamped against it. With 10 visible rows, top_ at 0
  // and row 14 selected, the lower bound is 14 - 10 + 1 = 5, so top_ becomes 5. An empty list
  // leaves both at 0.
  selected_ = std::clamp(selected, 0, std::max(0, count - 1));
  top_ = std::clamp(top_, std::max(0, selected_ - column_.rows + 1), selected_);
  if (selected == 0) top_ = 0;
  invalidate();
}

bool WordListPage::onKey(UINT vk) {
  int count = int(rows_.size());
  int old = selected_;
  switch (vk) {
    case VK_UP:
      if (selected_ < 1) return true;
      // Compared before selected_ moves: a selection on the top row has to take the list along.
      if (selected_ == top_) --top_;
      --selected_;
      repaintRows(old);
      return true;
    case VK_DOWN:
      if (selected_ >= count - 1) return true;
      if (selected_ == top_ + column_.rows - 1) ++top_;
      ++selected_;
      repaintRows(old);
      return true;
    case VK_RETURN:
      if (userMode_ && rows_.empty()) return true;
      frame()->send(userMode_ ? PM_OPEN_USER_WORD : PM_OPEN_HISTORY_ITEM, WPARAM(selected_));
      return true;
    default: return false;
  }
}

// Call it after top_ and selected_ have changed. A one-row scroll leaves the selection on an edge
// row, which is how it is noticed: with 10 rows, going down from row 9 to 10 makes top_ 1, and old
// row 9 is still visible at 8. A move onto an edge row without scrolling repaints the column too.
void WordListPage::repaintRows(int oldSelected) {
  // A scrolled list repaints the whole column, a moved selection two rows.
  bool scrolled = oldSelected - top_ < 0 || oldSelected - top_ >= column_.rows || selected_ == top_ ||
                  selected_ == top_ + column_.rows - 1;
  if (scrolled) {
    RECT area = column_.area();
    InvalidateRect(handle(), &area, FALSE);
    return;
  }
  for (int index : {oldSelected, selected_}) {
    RECT r = column_.row(index - top_);
    InvalidateRect(handle(), &r, FALSE);
  }
}

void WordListPage::onPaint(app::Painter& painter) {
  HDC dc = painter.dc();
  picture_.draw(dc, clientRect());
  HGDIOBJ old = SelectObject(dc, captionFont_);
  painter.drawText(userMode_ ? userCaption_ : historyCaption_, caption_, DT_SINGLELINE | DT_CENTER | DT_VCENTER,
                   RGB(255, 255, 255));
  // Puts the previous font back, so captionFont_ is not left selected in the DC when the
  // destructor deletes it.
  SelectObject(dc, old);
  int shown = std::min(int(rows_.size()) - top_, column_.rows);
  for (int n = 0; n < shown; ++n) {
    int index = top_ + n;
    drawKeywordRow(dc, fonts_, {column_.row(n), rows_[std::size_t(index)], index == selected_, true});
  }
}

}  // namespace wordseek

namespace wordseek {

std::optional<LRESULT> WordListPage::onMessage(UINT msg, WPARAM, LPARAM lp) {
  if (msg != RegisterWindowMessage(platform::driver::kDescribeRowsMessage)) return std::nullopt;
  auto* drawn = reinterpret_cast<platform::driver::DrawnRows*>(lp);
  int shown = std::min(int(rows_.size()) - top_, column_.rows);
  for (int n = 0; n < shown; ++n) drawn->rows.push_back(rows_[std::size_t(top_ + n)]);
  // Counted from the first visible row: selected_ 12 with top_ 5 gives 7.
  drawn->selected = rows_.empty() ? -1 : selected_ - top_;
  return 1;
}

}  // namespace wordseek
