/*
 * Lets the user type a file name below the chosen folder. setFolder() stores the folder as UTF-8
 * and repaints, onPaint() converts it for display, and the edit box holds the name until a caller
 * reads it through name().
 */
#include "export_name_page.h"

#include "app/painter.h"
#include "app/resources.h"
#include "export_name.h"
#include "platform/code_page.h"
#include "wordbook_resources.h"
#include "wordbook_style.h"

namespace wordbook {
namespace {

using namespace wordbook_res;

constexpr int kNameId = 101;

}  // namespace

UINT ExportNamePage::softKeyMenu() const { return IDR_EXPORT_NAME; }

bool ExportNamePage::onCreate() {
  name_ = app::EditBox(CreateWindow(WC_EDIT, u"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 20, 82, 10, 20,
                                    handle(), reinterpret_cast<HMENU>(std::intptr_t(kNameId)), nullptr, nullptr));
  // The box stops at the length that checkExportName() and exportDevicePath() cut to, so typed
  // text is not shortened later.
  name_.setLimit(int(kMaxExportNameCharacters));
  editBrush_ = CreateSolidBrush(kEditBackground);
  // The box is created 10 wide; this call stretches it to the page, from 20 to 220 on a client 240
  // wide.
  onSize(clientRect().right, clientRect().bottom);
  return name_.exists();
}

void ExportNamePage::onDestroy() {
  if (editBrush_ != nullptr) DeleteObject(editBrush_);
  editBrush_ = nullptr;
}

void ExportNamePage::onSize(int width, int height) { name_.move(RECT{20, 82, width - 20, 102}); }

void ExportNamePage::setFolder(const std::string& folder) {
  folder_ = folder;
  name_.setText(u"");
  invalidate();
}

void ExportNamePage::onPaint(app::Painter& painter) {
  const RECT client = clientRect();
  painter.fillRect(client, kPageBackground);
  const std::u16string chosen = app::loadString(IDS_CHOSEN_FOLDER) + u"\n" + platform::utf16FromUtf8(folder_);
  painter.drawText(chosen, RECT{20, 10, client.right - 20, 50}, DT_LEFT | DT_WORDBREAK, kLabelText);
  painter.drawText(app::loadString(IDS_ENTER_FILE_NAME), RECT{20, 60, client.right - 20, 80}, DT_LEFT | DT_SINGLELINE,
                   kLabelText);
}

HBRUSH ExportNamePage::onControlColor(HDC dc, HWND control) {
  if (control != name_.handle()) return nullptr;
  // The colour set here goes behind the characters and the returned brush fills the rest of the
  // box, so both use kEditBackground. The page keeps ownership of the brush until onDestroy().
  SetBkColor(dc, kEditBackground);
  return editBrush_;
}

}  // namespace wordbook
