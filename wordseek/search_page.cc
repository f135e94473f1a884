/*
 * Joins the keyword box, the search model and the drawn rows. A change of the box's text arrives
 * as EN_CHANGE, runs the model's search and invalidates the rows; the arrow keys move the model's
 * selection and invalidate just what its RowChange reports. Painting reads the rows and the
 * selection back from the model, so the model is updated before an area is invalidated. The page
 * keeps no copy of the row texts.
 */
#include "search_page.h"

#include "app/frame.h"
#include "app/painter.h"
#include "book_text.h"
#include "platform/gui_driver.h"
#include "frame_messages.h"
#include "picture_ids.h"
#include "wordseek_resources.h"

namespace wordseek {

namespace {

constexpr DWORD kKeywordBoxStyle =
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP | ES_AUTOHSCROLL | ES_AUTOVSCROLL;

}  // namespace

// The model's row count comes from layout_, so layout_ must stay declared before model_ in the
// class: members are initialised in declaration order.
SearchPage::SearchPage(HEBDBOOK book, bool wide)
    : layout_(searchLayout(wide)),
      model_(std::make_unique<SearchModel>(book, layout_.rows.rows)),
      boxBrush_(CreateSolidBrush(kKeywordBoxColour)),
      picture_(kSearchBackground, wide),
      fonts_(wide) {}

SearchPage::~SearchPage() { DeleteObject(boxBrush_); }

UINT SearchPage::softKeyMenu() const { return res::IDR_SEARCH; }

bool SearchPage::onCreate() {
  const RECT& r = layout_.keywordBox;
  HWND box = CreateWindow(WC_EDIT, u"", kKeywordBoxStyle, r.left, r.top, r.right - r.left, r.bottom - r.top, handle(),
                          reinterpret_cast<HMENU>(std::intptr_t(kKeywordBoxId)), nullptr, nullptr);
  if (!box) return false;
  keywordBox_ = app::EditBox(box);
  watchKeys(box);
  keywordBox_.setFocus();
  return true;
}

bool SearchPage::onCommand(UINT id, UINT code, HWND) {
  if (id != kKeywordBoxId || code != EN_CHANGE) return false;
  search();
  return true;
}

void SearchPage::search() {
  auto direction = model_->search(keywordBox_.text());
  // No direction means that the frame keeps its present one, as when "a" grows to "ap".
  if (direction) {
    bool chinese = *direction == SearchModel::Direction::kChinese;
    frame()->send(PM_SET_DIRECTION, chinese ? kChineseTable : kEnglishTable, chinese ? kEnglishTable : kChineseTable);
  }
  RECT area = layout_.rows.area();
  InvalidateRect(handle(), &area, FALSE);
}

bool SearchPage::onControlKey(HWND, UINT vk) { return onKey(vk); }

bool SearchPage::onKey(UINT vk) {
  switch (vk) {
    case VK_RETURN: frame()->send(PM_OPEN_SELECTED); return true;
    case VK_UP:
      keywordBox_.setFocus();
      moveUp();
      return true;
    case VK_DOWN: moveDown(); return true;
    default: return false;
  }
}

void SearchPage::setKeyword(const std::u16string& text) {
  keywordBox_.setText(text);  // the box tells of the change: the search follows
}

void SearchPage::moveUp() { repaint(model_->moveUp()); }
void SearchPage::moveDown() { repaint(model_->moveDown()); }

void SearchPage::repaint(const RowChange& change) {
  if (change.kind == RowChange::kNothing) return;
  if (change.kind == RowChange::kAllRows) {
    RECT area = layout_.rows.area();
    InvalidateRect(handle(), &area, FALSE);
    return;
  }
  for (int row : {change.oldRow, change.newRow}) {
    RECT r = layout_.rows.row(row);
    InvalidateRect(handle(), &r, FALSE);
  }
}

void SearchPage::onPaint(app::Painter& painter) {
  HDC dc = painter.dc();
  picture_.draw(dc, clientRect());
  for (int n = 0; n < model_->rows(); ++n) {
    const auto& text = model_->rowText(n);
    // A row past the last keyword has no text; the background picture drawn first stays visible
    // there.
    if (!text) continue;
    drawKeywordRow(dc, fonts_, {layout_.rows.row(n), *text, n == model_->selectedRow(), true});
  }
}

std::optional<LRESULT> SearchPage::onMessage(UINT msg, WPARAM, LPARAM lp) {
  if (msg != RegisterWindowMessage(platform::driver::kDescribeRowsMessage)) return std::nullopt;
  auto* drawn = reinterpret_cast<platform::driver::DrawnRows*>(lp);
  // A row without text is sent as an empty string, not left out, so that an index into the list is
  // still a row number and `selected` fits it.
  for (int n = 0; n < model_->rows(); ++n) drawn->rows.push_back(model_->rowText(n).value_or(u""));
  drawn->selected = model_->selectedRow();
  return 1;
}

HBRUSH SearchPage::onControlColor(HDC dc, HWND control) {
  if (control != keywordBox_.handle()) return nullptr;
  // The background colour goes behind the characters and the brush fills the rest of the box, so
  // both need the same colour. The system does not free the returned brush; the page keeps it and
  // deletes it in its destructor.
  SetBkColor(dc, kKeywordBoxColour);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  return boxBrush_;
}

void SearchPage::onSetFocus(HWND) { keywordBox_.setFocus(); }

}  // namespace wordseek
