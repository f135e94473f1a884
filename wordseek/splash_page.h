// SplashPage: the start-up picture, shown while the program starts (about
// four seconds); a tap closes it early.
#pragma once

#include "app/page.h"
#include "page_picture.h"

namespace wordseek {

class SplashPage : public app::Page {
 public:
  explicit SplashPage(bool wide);
  UINT softKeyMenu() const override { return 0; }

 protected:
  void onPaint(app::Painter& painter) override;
  bool onEraseBackground(HDC) override { return true; }
  bool onMouse(UINT msg, POINT at, WPARAM keys) override;

 private:
  PagePicture picture_;
};

}  // namespace wordseek
