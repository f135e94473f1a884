// A page's background picture: the bitmap resource drawn for the screen in
// use (picture_ids.h), stretched over the page's client area.
#pragma once

#include "platform/win_gdi.h"

namespace wordseek {

class PagePicture {
 public:
  PagePicture(UINT id, bool wide);
  ~PagePicture();
  PagePicture(const PagePicture&) = delete;
  PagePicture& operator=(const PagePicture&) = delete;

  void draw(HDC dc, const RECT& area) const;

 private:
  HBITMAP bitmap_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace wordseek
