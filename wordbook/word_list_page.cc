/*
 * Shows notebook words in an owner-drawn list view, one per row. show() copies the items and gives
 * each row its index in items_ as row data; drawing and selected() go back through that index to
 * find the word. The list paints no row itself: its WM_DRAWITEM arrives in onMessage, which hands
 * the row to drawRow. Opening a word is left to the frame, which gets a message on Enter.
 */
#include "word_list_page.h"

#include "app/frame.h"
#include "app/painter.h"
#include "common/pixel_icons.h"
#include "wordbook_messages.h"
#include "wordbook_resources.h"
#include "wordbook_style.h"

namespace wordbook {
namespace {

constexpr int kListId = 100;
// These are positions in the image list, so they must match the order in which makeStatusIcons
// passes its pictures.
constexpr int kNotPassedImage = 0;
constexpr int kPassedImage = 1;
constexpr int kRowHeight = 17;
constexpr COLORREF kSelectedRow = RGB(62, 105, 166);
constexpr COLORREF kSuffixText = RGB(120, 130, 140);

HIMAGELIST makeStatusIcons() {
  static constexpr std::string_view kNotPassed =
      "................"
      "................"
      ".....bbbbbb....."
      "....b......b...."
      "...b........b..."
      "..b..........b.."
      "..b..........b.."
      "..b..........b.."
      "..b..........b.."
      "..b..........b.."
      "..b..........b.."
      "...b........b..."
      "....b......b...."
      ".....bbbbbb....."
      "................"
      "................";
  static constexpr std::string_view kPassed =
      "................"
      "................"
      "..............g."
      ".............gg."
      "............gg.."
      "...........gg..."
      "..........gg...."
      ".g.......gg....."
      ".gg.....gg......"
      "..gg...gg......."
      "...gg.gg........"
      "....ggg........."
      ".....g.........."
      "................"
      "................"
      "................";
  return common::makeIconList({kNotPassed, kPassed}, {{'b', 0x8A96A3}, {'g', 0x2E9E46}});
}

}  // namespace

UINT WordListPage::softKeyMenu() const { return wordbook_res::IDR_WORD_LIST; }

// Only the width chooses between the two fixed layouts; the height has no influence.
RECT WordListPage::listRect(int width, int height) const {
  return isLargeScreen(width) ? RECT{16, 44, 226, 243} : RECT{12, 31, 166, 164};
}

bool WordListPage::onCreate() {
  const RECT client = clientRect();
  const RECT r = listRect(client.right, client.bottom);
  list_ = app::ReportListView(CreateWindow(WC_LISTVIEW, u"",
                                           WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL |
                                               LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER | LVS_OWNERDRAWFIXED,
                                           r.left, r.top, r.right - r.left, r.bottom - r.top, handle(),
                                           reinterpret_cast<HMENU>(std::intptr_t(kListId)), nullptr, nullptr));
  if (!list_.exists()) return false;
  list_.setExtendedStyle(LVS_EX_FULLROWSELECT);
  // One pixel narrower than the window: 209 for the large layout, 153 for the small one. onSize
  // repeats the same formula, so change both together.
  list_.addColumn(u"", r.right - r.left - 1);
  images_ = makeStatusIcons();
  // Rows 17 pixels high, set through an empty image list of that height.
  rowHeight_ = ImageList_Create(16, kRowHeight, ILC_COLOR, 0, 1);
  if (rowHeight_ != nullptr) list_.setImageList(rowHeight_);
  watchKeys(list_.handle());
  return true;
}

void WordListPage::onDestroy() {
  if (images_ != nullptr) ImageList_Destroy(images_);
  if (rowHeight_ != nullptr) ImageList_Destroy(rowHeight_);
  images_ = rowHeight_ = nullptr;
}

void WordListPage::onSize(int width, int height) {
  const RECT r = listRect(width, height);
  list_.move(r);
  list_.setColumnWidth(0, r.right - r.left - 1);
}

void WordListPage::onPaint(app::Painter& painter) {
  const RECT client = clientRect();
  paintPageBackground(painter, client);
}

void WordListPage::show(const std::vector<ListedWord>& items) {
  // Copied before any row is added, because a row may be drawn as soon as it exists and drawing
  // looks its word up in items_. The caller's vector need not outlive the call.
  items_ = items;
  list_.clear();
  for (size_t i = 0; i < items_.size(); ++i) {
    list_.addRow(items_[i].text, LPARAM(i), items_[i].passed ? kPassedImage : kNotPassedImage);
  }
  if (!items_.empty()) list_.select(0);
}

// The pointer leads into items_ and is valid only until the next show().
const ListedWord* WordListPage::selected() const {
  const int row = list_.selection();
  if (row < 0 || size_t(row) >= items_.size()) return nullptr;
  return &items_[size_t(list_.rowData(row))];
}

void WordListPage::moveSelection(int step) {
  // A target outside the list is dropped, not clamped. Should selection() give -1, Down leads to
  // row 0 and Up to -2, which is ignored.
  const int row = list_.selection() + step;
  if (row >= 0 && row < count()) list_.select(row);
}

std::optional<LRESULT> WordListPage::onMessage(UINT msg, WPARAM, LPARAM lp) {
  if (msg != WM_DRAWITEM) return std::nullopt;
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
  // itemData is the index stored by show(). The range check covers a draw request that comes while
  // rows and items_ do not match; such a row is left unpainted, yet the message still counts as
  // handled.
  if (item->hwndItem == list_.handle() && item->itemData < items_.size()) {
    drawRow(*item, items_[item->itemData]);
  }
  return TRUE;
}

// A row: the word without its suffix, the suffix smaller and raised just
// after it (when there is room), the quiz state's image at the right.
void WordListPage::drawRow(const DRAWITEMSTRUCT& item, const ListedWord& word) {
  app::Painter painter(item.hDC, item.rcItem);
  const RECT& row = item.rcItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  painter.fillRect(row, selected ? kSelectedRow : RGB(255, 255, 255));
  // For a row from 0 to 209 the image starts at 184 and ends at 200, and the text may use 5 to
  // 180. The image is 16 pixels high in a row of 17, hence the offset of 1 from the top.
  const int imageX = row.right - 25;
  if (images_ != nullptr)
    ImageList_Draw(images_, word.passed ? kPassedImage : kNotPassedImage, item.hDC, imageX, row.top + 1, ILD_NORMAL);
  const COLORREF text = selected ? RGB(255, 255, 255) : RGB(0, 0, 0);
  RECT area{row.left + 5, row.top, imageX - 4, row.bottom};
  const std::u16string_view whole(word.shown);
  // For "bank@2" shown as "bank", 6 > 4 + 1 holds and the suffix is "2", without the "@". A bare
  // "bank@" has none, nor does a word whose conversion failed, because its shown text is empty.
  const bool hasSuffix = whole.size() > word.text.size() + 1 && whole.substr(0, word.text.size()) == word.text;
  const std::u16string_view suffix = hasSuffix ? whole.substr(word.text.size() + 1) : std::u16string_view();
  const SIZE wordSize = painter.textExtent(word.text);
  painter.drawText(word.text, area, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, text);
  // With a text area 175 wide, a word of 172 leaves no room after the gap of 3 and the suffix is
  // omitted.
  if (!suffix.empty() && wordSize.cx + 3 < area.right - area.left) {
    // Top and bottom both move up by 3, so the vertically centred text rises by 3 as well.
    RECT raised{area.left + wordSize.cx + 3, area.top - 3, area.right, area.bottom - 3};
    painter.drawText(suffix, raised, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS,
                     selected ? text : kSuffixText);
  }
  // Last, because the fill and the texts would otherwise cover it.
  if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(item.hDC, &row);
}

bool WordListPage::onControlKey(HWND, UINT vk) {
  switch (vk) {
    case VK_UP: moveSelection(-1); return true;
    case VK_DOWN: moveSelection(1); return true;
    case VK_RETURN:
      if (selected() != nullptr) SendMessage(frame()->handle(), kOpenDetailMessage, 0, 0);
      return true;
    default: return false;
  }
}

}  // namespace wordbook
