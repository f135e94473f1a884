/*
 * Holds one bitmap for the object's lifetime and scales it to the given area at each draw; if
 * loading fails, drawing does nothing.
 */
#include "page_picture.h"

#include "picture_ids.h"
#include "platform/win_resources.h"

namespace wordseek {

PagePicture::PagePicture(UINT id, bool wide) : bitmap_(LoadBitmap(GetModuleHandle(nullptr), pictureFor(id, wide))) {
  BITMAP info;
  if (bitmap_ && GetObject(bitmap_, sizeof info, &info)) {
    width_ = int(info.bmWidth);
    height_ = int(info.bmHeight);
  }
}

PagePicture::~PagePicture() {
  if (bitmap_) DeleteObject(bitmap_);
}

void PagePicture::draw(HDC dc, const RECT& area) const {
  if (!bitmap_) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap_);
  StretchBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, source, 0, 0, width_, height_,
             SRCCOPY);
  // The old bitmap goes back in before the context is deleted, since bitmap_ outlives this
  // context.
  SelectObject(source, old);
  DeleteDC(source);
}

}  // namespace wordseek
