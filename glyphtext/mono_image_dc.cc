/*
 * Lends out a memory context with a cached monochrome bitmap selected, creating both on first use.
 */
#include "mono_image_dc.h"

#include <map>
#include <mutex>

namespace glyphtext {
namespace {

HBITMAP bitmapOf(const MonoImage& image) {
  static std::mutex mutex;
  // Keyed by address, so an image must outlive all use of its entry.
  static auto* bitmaps = new std::map<const MonoImage*, HBITMAP>;  // lives as long as the process
  std::lock_guard lock(mutex);
  if (auto it = bitmaps->find(&image); it != bitmaps->end()) return it->second;
  HBITMAP bitmap = CreateBitmap(image.width, image.height, 1, 1, image.bits);
  if (bitmap) (*bitmaps)[&image] = bitmap;
  return bitmap;
}

}  // namespace

HDC MonoImageDC::get() {
  if (tried_) return dc_;
  // Set before the attempt, so a failure is not retried by this object.
  tried_ = true;
  HBITMAP bitmap = bitmapOf(image_);
  if (!bitmap) return nullptr;
  dc_ = CreateCompatibleDC(reference_);
  if (!dc_) return nullptr;
  previous_ = SelectObject(dc_, bitmap);
  return dc_;
}

MonoImageDC::~MonoImageDC() {
  if (!dc_) return;
  // Deselecting frees the shared bitmap for the next context.
  if (previous_) SelectObject(dc_, previous_);
  DeleteDC(dc_);
}

}  // namespace glyphtext
