/*
 * Paints the chosen folder above an edit box for the export name and hands both back through its
 * accessors. start has to run each time the page is opened for a new folder, since it replaces the
 * path and clears the last name.
 */
#include "file_name_page.h"

#include "app/painter.h"
#include "app/resources.h"
#include "picture_ids.h"
#include "platform/code_page.h"
#include "search_page.h"
#include "wordseek_resources.h"

namespace wordseek {

namespace {

constexpr int kNameLimit = 20;
constexpr int kMargin = 20;
constexpr DWORD kNameBoxStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr COLORREF kTextColour = RGB(255, 255, 255);

}  // namespace

FileNamePage::FileNamePage(bool wide)
    : width_(wide ? 240 : 176), boxBrush_(CreateSolidBrush(kKeywordBoxColour)), picture_(kWordListBackground, wide) {}

FileNamePage::~FileNamePage() { DeleteObject(boxBrush_); }

UINT FileNamePage::softKeyMenu() const { return res::IDR_FILE_NAME; }

bool FileNamePage::onCreate() {
  pathLabel_ = app::loadString(res::IDS_CHOSEN_PATH);
  nameLabel_ = app::loadString(res::IDS_FILE_NAME_LABEL);
  // The margin is taken off both sides, which leaves a box 200 pixels wide on the wide layout (240
  // - 40) and 136 on the narrow one (176 - 40).
  nameBox_ = app::EditBox(CreateWindow(WC_EDIT, u"", kNameBoxStyle, kMargin, 112, width_ - 2 * kMargin, 20, handle(),
                                       reinterpret_cast<HMENU>(std::intptr_t(kNameBoxId)), nullptr, nullptr));
  nameBox_.setLimit(kNameLimit);
  watchKeys(nameBox_.handle());
  return nameBox_.exists();
}

void FileNamePage::start(const std::string& deviceFolder) {
  folder_ = deviceFolder;
  nameBox_.setText(u"");
  // The path is painted by the page, not held in a control, so without this the old folder could
  // stay on the screen.
  invalidate();
}

void FileNamePage::onPaint(app::Painter& painter) {
  picture_.draw(painter.dc(), clientRect());
  int right = width_ - kMargin;
  constexpr UINT kLine = DT_SINGLELINE | DT_VCENTER;
  painter.drawText(pathLabel_, RECT{kMargin, 20, right, 40}, kLine, kTextColour);
  // The folder is stored as UTF-8 and converted only for drawing, so folder() returns the bytes
  // given to start.
  painter.drawText(platform::utf16FromUtf8(folder_), RECT{kMargin, 40, right, 80}, DT_WORDBREAK, kTextColour);
  painter.drawText(nameLabel_, RECT{kMargin, 90, right, 110}, kLine, kTextColour);
}

HBRUSH FileNamePage::onControlColor(HDC dc, HWND control) {
  if (control != nameBox_.handle()) return nullptr;
  SetBkColor(dc, kKeywordBoxColour);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  return boxBrush_;
}

bool FileNamePage::onKey(UINT vk) {
  // Up brings the focus back to the name box; other keys are left unhandled.
  if (vk != VK_UP) return false;
  nameBox_.setFocus();
  return true;
}

}  // namespace wordseek
