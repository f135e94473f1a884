/*
 * Shows one page of the new-word list in a two-column list view and turns keys into moves, page
 * changes or a message posted to the frame. The model decides what a page holds, and showRows
 * copies that into the list view with each item's index as row data, by which a selected row is
 * traced back to its item. After a change to the model showRows must run, or the list view keeps
 * the old rows.
 */
#include "new_word_page.h"

#include "app/frame.h"
#include "frame_messages.h"
#include "platform/code_page.h"
#include "platform/win_gdi.h"
#include "wordseek_resources.h"

namespace wordseek {

namespace {

constexpr int kListId = 101;
constexpr int kLabelWidth = 20;

HFONT listFont() {
  LOGFONT font;
  font.lfHeight = -12;  // 9 points on the device's 96 pixels per inch
  font.lfWeight = 600;
  return CreateFontIndirect(&font);
}

}  // namespace

NewWordPage::~NewWordPage() {
  if (font_) DeleteObject(font_);
}

UINT NewWordPage::softKeyMenu() const { return res::IDR_NEW_WORDS; }

bool NewWordPage::onCreate() {
  const RECT r = clientRect();
  list_ = app::ReportListView(CreateWindow(
      WC_LISTVIEW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER, 0,
      0, r.right, r.bottom, handle(), reinterpret_cast<HMENU>(std::intptr_t(kListId)), nullptr, nullptr));
  if (!list_.exists()) return false;
  font_ = listFont();
  list_.setFont(font_);
  list_.setExtendedStyle(LVS_EX_FULLROWSELECT);
  int width = wide_ ? 240 : 176;
  // The list has no header, so these titles are never seen. The text column takes the remaining
  // width: 220 pixels when wide_ is set, else 156.
  list_.addColumn(u"22", kLabelWidth);
  list_.addColumn(u"333", width - kLabelWidth);
  watchKeys(list_.handle());
  return true;
}

void NewWordPage::measureRows() {
  int perPage = list_.rowsPerPage();
  if (perPage <= 0) {
    // An empty list measures with a temporary row.
    list_.addRow(u" ");
    perPage = list_.rowsPerPage();
    list_.clear();
  }
  model_.setRowsPerPage(perPage > 0 ? perPage : 10);
}

void NewWordPage::showRows() {
  // measureRows resets the model to page 0, so the page is remembered and walked to again; the
  // loop stops early if the list now has fewer pages.
  std::size_t page = model_.page();
  measureRows();
  while (model_.page() < page && model_.nextPage()) {
  }
  list_.clear();
  for (const NewWordList::Row& row : model_.rows()) {
    // The value -1 marks "More ...", for which selectedItem returns nothing.
    int n = list_.addRow(platform::utf16FromUtf8(row.label), LPARAM(row.more ? -1 : std::intptr_t(row.item)));
    list_.setCell(n, 1, platform::utf16FromUtf8(row.text));
  }
  if (list_.count() > 0) list_.select(0);
}

std::optional<std::size_t> NewWordPage::selectedItem() const {
  int row = list_.selection();
  if (row < 0) return std::nullopt;
  std::intptr_t item = std::intptr_t(list_.rowData(row));
  if (item < 0 || std::size_t(item) >= model_.items().size()) return std::nullopt;
  return std::size_t(item);
}

// Gives the model indexes of the page on view in ascending order; MainFrame deletes them from the
// end and relies on that order.
std::vector<std::size_t> NewWordPage::shownItems() const {
  std::vector<std::size_t> items;
  for (const NewWordList::Row& row : model_.rows())
    if (!row.more) items.push_back(row.item);
  return items;
}

bool NewWordPage::onBack() {
  if (model_.previousPage()) showRows();
  return true;
}

void NewWordPage::activate(int row) {
  auto rows = model_.rows();
  if (row < 0 || row >= int(rows.size())) return;
  if (rows[std::size_t(row)].more) {
    if (model_.nextPage()) showRows();
    return;
  }
  frame()->post(PM_NEWWORD_ITEM_CHOSEN, WPARAM(rows[std::size_t(row)].item));
}

bool NewWordPage::onControlKey(HWND, UINT vk) {
  int count = list_.count();
  int row = list_.selection();
  switch (vk) {
    case VK_RETURN:
    case VK_RIGHT: activate(row); return true;
    case VK_UP:
      // Wraps from the first row to the last; without a selection the row is negative and the last
      // one is chosen too.
      if (count > 0) list_.select(row <= 0 ? count - 1 : row - 1);
      return true;
    case VK_DOWN:
      if (count > 0) list_.select(row >= count - 1 ? 0 : row + 1);
      return true;
    case VK_BACK: return onBack();
    case '0':
      // Only the list forgets the item. Its file stays, and the next scan can find it again.
      if (auto item = selectedItem()) {
        model_.remove(*item);
        showRows();
      }
      return true;
    default:
      if (vk >= '1' && vk <= '9') {
        int picked = model_.rowOfDigit(int(vk - '0'));
        if (picked >= 0) {
          list_.select(picked);
          activate(picked);
        }
        return true;
      }
      return false;
  }
}

}  // namespace wordseek
