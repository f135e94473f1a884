#include "common/folder_browser_page.h"

#include "app/frame.h"
#include "platform/win_gdi.h"
#include "platform/code_page.h"

namespace common {
namespace {

constexpr int kListId = 100;
constexpr int kFileImage = 0;
constexpr int kFolderImage = 1;
constexpr int kFontPoints = 11;
constexpr int kFontWeight = 600;

}  // namespace

FolderBrowserPage::FolderBrowserPage(UINT softKeyMenu, BrowserOptions options, HIMAGELIST icons)
    : softKeyMenu_(softKeyMenu), model_(std::move(options)), icons_(icons) {}

bool FolderBrowserPage::onCreate() {
  const RECT r = clientRect();
  list_ = app::ReportListView(CreateWindow(
      WC_LISTVIEW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER, 0,
      0, r.right, r.bottom, handle(), reinterpret_cast<HMENU>(std::intptr_t(kListId)), nullptr, nullptr));
  if (!list_.exists()) return false;
  list_.setExtendedStyle(LVS_EX_FULLROWSELECT);
  list_.addColumn(u"", r.right);
  // The system font at 11 points, semi-bold: rows that read at arm's length.
  LOGFONT face;
  GetObject(GetStockObject(SYSTEM_FONT), sizeof face, &face);
  HDC screen = GetDC(handle());
  face.lfHeight = -(GetDeviceCaps(screen, LOGPIXELSY) * kFontPoints / 72);
  ReleaseDC(handle(), screen);
  face.lfWeight = kFontWeight;
  font_ = CreateFontIndirect(&face);
  if (font_ != nullptr) list_.setFont(font_);
  if (icons_ != nullptr) list_.setImageList(icons_);
  watchKeys(list_.handle());
  return true;
}

void FolderBrowserPage::onDestroy() {
  if (font_ != nullptr) DeleteObject(font_);
  font_ = nullptr;
}

void FolderBrowserPage::onSize(int width, int height) {
  list_.move(RECT{0, 0, width, height});
  list_.setColumnWidth(0, width);
}

void FolderBrowserPage::browse(const std::string& folder) {
  model_ = FolderBrowser(model_.options(), folder);
  (void)model_.refill();  // a folder that cannot be listed shows ".." alone
  showRows();
}

void FolderBrowserPage::showRows() {
  list_.clear();
  for (const BrowserRow& row : model_.rows()) {
    const int image = row.kind == BrowserRow::Kind::kFolder ? kFolderImage
                      : row.kind == BrowserRow::Kind::kFile ? kFileImage
                                                            : -1;
    list_.addRow(platform::utf16FromUtf8(row.text), LPARAM(row.entry), image);
  }
  selectModelRow();
}

void FolderBrowserPage::selectModelRow() {
  if (list_.count() > 0) list_.select(int(model_.selectedRow()));
}

bool FolderBrowserPage::onBack() {
  if (model_.previousPage()) showRows();
  return true;
}

bool FolderBrowserPage::onControlKey(HWND, UINT vk) {
  // The list's own selection may have moved by a click.
  if (list_.selection() >= 0) model_.selectRow(size_t(list_.selection()));
  switch (vk) {
    case VK_UP:
      model_.moveUp();
      selectModelRow();
      return true;
    case VK_DOWN:
      model_.moveDown();
      selectModelRow();
      return true;
    case VK_BACK: return onBack();
    case VK_RETURN: activate(model_.activateSelected()); return true;
    default: break;
  }
  if (vk >= '1' && vk <= '9') {
    activate(model_.activateDigit(int(vk - '0')));
    return true;
  }
  return vk >= '0' && vk <= '9';  // other digits do nothing
}

void FolderBrowserPage::activate(BrowserActivation activation) {
  switch (activation.kind) {
    case BrowserActivation::Kind::kNothing: return;
    case BrowserActivation::Kind::kPageTurned: showRows(); return;
    case BrowserActivation::Kind::kFolder:
    case BrowserActivation::Kind::kFile:
      selectModelRow();
      PostMessage(frame()->handle(), kBrowserActivateMessage, WPARAM(activation.entry),
                  activation.kind == BrowserActivation::Kind::kFolder ? 1 : 0);
      return;
  }
}

}  // namespace common
