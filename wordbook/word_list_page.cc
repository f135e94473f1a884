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
constexpr int kNotPassedImage = 0;
constexpr int kPassedImage = 1;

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

RECT WordListPage::listRect(int width, int height) const {
  return isLargeScreen(width) ? RECT{16, 44, 226, 243} : RECT{12, 31, 166, 164};
}

bool WordListPage::onCreate() {
  const RECT client = clientRect();
  const RECT r = listRect(client.right, client.bottom);
  list_ = app::ReportListView(CreateWindow(
      WC_LISTVIEW, u"", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER,
      r.left, r.top, r.right - r.left, r.bottom - r.top, handle(), reinterpret_cast<HMENU>(std::intptr_t(kListId)),
      nullptr, nullptr));
  if (!list_.exists()) return false;
  list_.setExtendedStyle(LVS_EX_FULLROWSELECT);
  list_.addColumn(u"", r.right - r.left - 1);
  images_ = makeStatusIcons();
  if (images_ != nullptr) list_.setImageList(images_);
  watchKeys(list_.handle());
  return true;
}

void WordListPage::onDestroy() {
  if (images_ != nullptr) ImageList_Destroy(images_);
  images_ = nullptr;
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
  items_ = items;
  list_.clear();
  for (size_t i = 0; i < items_.size(); ++i) {
    list_.addRow(items_[i].text, LPARAM(i), items_[i].passed ? kPassedImage : kNotPassedImage);
  }
  if (!items_.empty()) list_.select(0);
}

const ListedWord* WordListPage::selected() const {
  const int row = list_.selection();
  if (row < 0 || size_t(row) >= items_.size()) return nullptr;
  return &items_[size_t(list_.rowData(row))];
}

void WordListPage::moveSelection(int step) {
  const int row = list_.selection() + step;
  if (row >= 0 && row < count()) list_.select(row);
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
