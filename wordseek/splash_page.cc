/*
 * Draws one picture into the client area and hides the page on a left or right button press,
 * reporting other mouse messages as not handled.
 */
#include "splash_page.h"

#include "app/painter.h"
#include "picture_ids.h"

namespace wordseek {

SplashPage::SplashPage(bool wide) : picture_(kSplashPicture, wide) {}

void SplashPage::onPaint(app::Painter& painter) { picture_.draw(painter.dc(), clientRect()); }

bool SplashPage::onMouse(UINT msg, POINT, WPARAM) {
  if (msg != WM_LBUTTONDOWN && msg != WM_RBUTTONDOWN) return false;
  show(false);
  return true;
}

}  // namespace wordseek
