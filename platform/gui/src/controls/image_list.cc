// Image lists: equal-sized images with transparency.
#include <memory>
#include <set>
#include <vector>

#include "control_base.h"
#include "device_context.h"
#include "gdi_objects.h"
#include "platform/win_resources.h"

namespace platform::gui {
namespace {

// Both vectors share one index: images holds the pixels and transparent a row-major flag for each
// pixel, true where drawing leaves the target alone. add_strip pushes to both together, so their
// sizes stay equal.
struct ImageList {
  int cx = 16, cy = 16;
  std::vector<std::unique_ptr<Surface>> images;
  std::vector<std::vector<bool>> transparent;
};

// The registry of live lists that handles are checked against. It is allocated once and never
// deleted, so it stays usable during static destruction.
std::set<ImageList*>& lists() {
  static auto* s = new std::set<ImageList*>;
  return *s;
}

ImageList* from(HIMAGELIST h) {
  // The cast proves nothing by itself. Only an address present in the set is returned, so a null
  // handle gives null and callers fail before any dereference.
  auto* l = reinterpret_cast<ImageList*>(h);
  return lists().count(l) ? l : nullptr;
}

int add_strip(ImageList& l, const Surface& strip, const Surface* mask, const std::uint32_t* key) {
  int first = int(l.images.size());
  // A partial image at the right end is dropped, but a narrow strip still yields one: with cx 16,
  // a width of 40 gives 2 and a width of 10 gives 1.
  int count = std::max(1, strip.width() / l.cx);
  for (int n = 0; n < count; ++n) {
    auto img = std::make_unique<Surface>(l.cx, l.cy);
    // Starting all transparent keeps the part of an image that the strip does not cover undrawn.
    std::vector<bool> clear(std::size_t(l.cx) * std::size_t(l.cy), true);
    for (int y = 0; y < l.cy && y < strip.height(); ++y)
      for (int x = 0; x < l.cx && n * l.cx + x < strip.width(); ++x) {
        std::uint32_t p = strip.pixel(n * l.cx + x, y);
        img->row(y)[x] = p;
        // A colour key takes precedence over the mask. With neither, or outside the mask's bounds,
        // a copied pixel is opaque.
        bool t =
            key ? p == *key : (mask && mask->bounds().contains(n * l.cx + x, y) && mask->pixel(n * l.cx + x, y) != 0);
        clear[std::size_t(y) * std::size_t(l.cx) + std::size_t(x)] = t;
      }
    l.images.push_back(std::move(img));
    l.transparent.push_back(std::move(clear));
  }
  return first;
}

}  // namespace
}  // namespace platform::gui

using namespace platform::gui;

HIMAGELIST ImageList_Create(int cx, int cy, UINT, int, int) {
  if (cx <= 0 || cy <= 0 || cx > 1024 || cy > 1024) return nullptr;
  auto* l = new ImageList;
  l->cx = cx;
  l->cy = cy;
  lists().insert(l);
  return reinterpret_cast<HIMAGELIST>(l);
}

BOOL ImageList_Destroy(HIMAGELIST h) {
  ImageList* l = from(h);
  if (!l) return FALSE;
  lists().erase(l);
  delete l;
  return TRUE;
}

int ImageList_AddMasked(HIMAGELIST h, HBITMAP bitmap, COLORREF mask) {
  ImageList* l = from(h);
  auto* b = object_as<BitmapObject>(bitmap, GdiObject::Kind::kBitmap);
  if (!l || !b) return -1;
  // The key must be in the surface's pixel form, because add_strip compares it directly with strip
  // pixels.
  std::uint32_t key = to_pixel(mask);
  return add_strip(*l, b->surface, nullptr, &key);
}

int ImageList_Add(HIMAGELIST h, HBITMAP bitmap, HBITMAP mask) {
  ImageList* l = from(h);
  auto* b = object_as<BitmapObject>(bitmap, GdiObject::Kind::kBitmap);
  auto* m = object_as<BitmapObject>(mask, GdiObject::Kind::kBitmap);
  if (!l || !b) return -1;
  return add_strip(*l, b->surface, m ? &m->surface : nullptr, nullptr);
}

int ImageList_GetImageCount(HIMAGELIST h) {
  ImageList* l = from(h);
  return l ? int(l->images.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST h, int* cx, int* cy) {
  ImageList* l = from(h);
  if (!l) return FALSE;
  if (cx) *cx = l->cx;
  if (cy) *cy = l->cy;
  return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST h, int index, HDC hdc, int x, int y, UINT) {
  ImageList* l = from(h);
  DeviceContext* dc = dc_from_handle(hdc);
  if (!l || !dc || !dc->target() || index < 0 || index >= int(l->images.size())) return FALSE;
  const Surface& img = *l->images[std::size_t(index)];
  const auto& clear = l->transparent[std::size_t(index)];
  for (int j = 0; j < l->cy; ++j)
    for (int i = 0; i < l->cx; ++i)
      if (!clear[std::size_t(j) * std::size_t(l->cx) + std::size_t(i)])
        dc->target()->put(dc->clip(), dc->sx(x + i), dc->sy(y + j), img.pixel(i, j));
  return TRUE;
}

HIMAGELIST ImageList_LoadBitmap(HINSTANCE instance, UINT id, int cx, int grow, COLORREF mask) {
  HBITMAP b = LoadBitmap(instance, id);
  if (!b) return nullptr;
  BITMAP bm;
  GetObject(b, sizeof bm, &bm);
  HIMAGELIST l = ImageList_Create(cx, bm.bmHeight, ILC_MASK, 0, grow);
  if (l) ImageList_AddMasked(l, b, mask);
  // add_strip copied the pixels, so the bitmap is deleted whether or not the list was created.
  DeleteObject(b);
  return l;
}
