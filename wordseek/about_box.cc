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

// The logo in the middle at the top, each line below it across the whole
// width, stacked to fit the screen the box is shown on (the template is
// laid out for none in particular).
void AboutBox::centreLines() {
  RECT client;
  GetClientRect(handle(), &client);
  int width = client.right - client.left;
  bool roomy = client.bottom - client.top >= 250;
  const int gap = roomy ? 12 : 4;
  const int lineHeight = 18;
  int top = 6;
  BITMAP logo;
  if (GetObject(icon_, sizeof logo, &logo)) {
    MoveWindow(item(res::IDC_ABOUT_ICON), (width - int(logo.bmWidth)) / 2, top, int(logo.bmWidth), int(logo.bmHeight),
               TRUE);
    top += int(logo.bmHeight);
  }
  for (int id : {res::IDC_ABOUT_PRODUCT, res::IDC_ABOUT_MAKER, res::IDC_ABOUT_RIGHTS, res::IDC_ABOUT_DATA}) {
    int height = id == res::IDC_ABOUT_DATA ? 2 * lineHeight : lineHeight;  // the sources may take two lines
    top += gap;
    MoveWindow(item(id), 4, top, width - 8, height, TRUE);
    top += height;
  }
}

}  // namespace wordseek
