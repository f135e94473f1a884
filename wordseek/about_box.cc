#include "about_box.h"

#include "picture_ids.h"
#include "platform/win_gdi.h"
#include "wordseek_resources.h"

namespace wordseek {

AboutBox::AboutBox() : app::Dialog(res::IDD_ABOUT) {}

AboutBox::~AboutBox() {
  if (icon_) DeleteObject(icon_);
}

bool AboutBox::onInitDialog() {
  makeFullScreen(res::IDR_ABOUT);
  icon_ = LoadBitmap(GetModuleHandle(nullptr), kAboutLogo);
  control<app::StaticText>(res::IDC_ABOUT_ICON).setBitmap(icon_);
  centreLines();
  return true;
}

// Each line across the whole width, the logo in the middle, so the box
// looks the same on both screens.
void AboutBox::centreLines() {
  RECT client;
  GetClientRect(handle(), &client);
  int width = client.right - client.left;
  for (int id : {res::IDC_ABOUT_ICON, res::IDC_ABOUT_PRODUCT, res::IDC_ABOUT_MAKER, res::IDC_ABOUT_RIGHTS,
                 res::IDC_ABOUT_DATA}) {
    HWND line = item(id);
    RECT r;
    GetWindowRect(line, &r);
    POINT topLeft{r.left, r.top};
    ScreenToClient(handle(), &topLeft);
    int lineWidth = width - 8, lineHeight = r.bottom - r.top;
    BITMAP logo;
    if (id == res::IDC_ABOUT_ICON && GetObject(icon_, sizeof logo, &logo)) {
      lineWidth = int(logo.bmWidth);  // the logo's own size, nothing around it
      lineHeight = int(logo.bmHeight);
    }
    MoveWindow(line, (width - lineWidth) / 2, topLeft.y, lineWidth, lineHeight, TRUE);
  }
}

}  // namespace wordseek
