#include "mono_image_dc.h"

namespace glyphtext {

HDC MonoImageDC::get() {
  if (tried_) return dc_;
  tried_ = true;
  bitmap_ = CreateBitmap(image_.width, image_.height, 1, 1, image_.bits);
  if (!bitmap_) return nullptr;
  dc_ = CreateCompatibleDC(reference_);
  if (!dc_) return nullptr;
  previous_ = SelectObject(dc_, bitmap_);
  return dc_;
}

MonoImageDC::~MonoImageDC() {
  if (dc_) {
    if (previous_) SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  if (bitmap_) DeleteObject(bitmap_);
}

}  // namespace glyphtext
