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
  icon_ = LoadBitmap(GetModuleHandle(nullptr), kProgramIconLarge);
  control<app::StaticText>(res::IDC_ABOUT_ICON).setBitmap(icon_);
  return true;
}

}  // namespace wordseek
