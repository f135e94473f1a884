/*
 * Builds icons from BMP files or from a pair of bitmaps and draws them scaled, skipping
 * transparent pixels. An icon's address is its handle, and a mutex-guarded set of live icons lets
 * icon_from() reject unknown handles. Icons from make_icon() are shared and outlive DestroyIcon();
 * those from CreateIconFromBitmaps() are deleted by it.
 */
#include "icon.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "bmp_image.h"
#include "device_context.h"
#include "gdi_objects.h"
#include "platform/win_gdi.h"

namespace platform::gui {
namespace {
std::mutex g_mutex;
// Allocated once and never freed, so it stays usable during exit. Callers hold g_mutex.
std::set<Icon*>& live() {
  static auto* s = new std::set<Icon*>;
  return *s;
}
HICON adopt_icon(Icon* icon) {
  std::lock_guard<std::mutex> lock(g_mutex);
  live().insert(icon);
  return reinterpret_cast<HICON>(icon);
}
}  // namespace

HICON make_icon(const std::vector<std::vector<std::uint8_t>>& bmps, bool key_top_left) {
  auto icon = std::make_unique<Icon>();
  icon->shared = true;
  for (const auto& b : bmps) {
    BmpResult r = read_bmp_file(b.data(), b.size());
    // An unreadable image is skipped; the icon fails only if none is left.
    if (!r.surface) continue;
    IconImage img;
    // Each image has its own key colour, and only exact matches become transparent.
    std::uint32_t key = r.surface->pixel(0, 0);
    img.transparent.resize(std::size_t(r.surface->width()) * std::size_t(r.surface->height()));
    for (int y = 0; y < r.surface->height(); ++y)
      for (int x = 0; x < r.surface->width(); ++x)
        img.transparent[std::size_t(y) * std::size_t(r.surface->width()) + std::size_t(x)] =
            key_top_left && r.surface->pixel(x, y) == key;
    img.color = std::move(r.surface);
    icon->images.push_back(std::move(img));
  }
  if (icon->images.empty()) return nullptr;
  // DrawIconEx() relies on this order: it takes the first image that is wide enough, and back() as
  // the largest.
  std::sort(icon->images.begin(), icon->images.end(),
            [](const IconImage& a, const IconImage& b) { return a.color->width() < b.color->width(); });
  return adopt_icon(icon.release());
}

Icon* icon_from(HICON h) {
  std::lock_guard<std::mutex> lock(g_mutex);
  auto* i = reinterpret_cast<Icon*>(h);
  return live().count(i) ? i : nullptr;
}

}  // namespace platform::gui

using namespace platform::gui;

HICON CreateIconFromBitmaps(HBITMAP color, HBITMAP mask) {
  auto* c = object_as<BitmapObject>(color, GdiObject::Kind::kBitmap);
  auto* m = object_as<BitmapObject>(mask, GdiObject::Kind::kBitmap);
  if (!c) return nullptr;
  auto icon = std::make_unique<Icon>();
  IconImage img;
  // The pixels are copied, so the icon doesn't depend on the caller's bitmaps afterwards.
  img.color = std::make_unique<Surface>(c->surface);
  img.transparent.resize(std::size_t(c->surface.width()) * std::size_t(c->surface.height()));
  // A nonzero mask pixel means transparent. Without a mask, or beyond its edges, pixels are
  // opaque.
  for (int y = 0; y < c->surface.height(); ++y)
    for (int x = 0; x < c->surface.width(); ++x)
      img.transparent[std::size_t(y) * std::size_t(c->surface.width()) + std::size_t(x)] =
          m && m->surface.bounds().contains(x, y) && m->surface.pixel(x, y) != 0;
  icon->images.push_back(std::move(img));
  std::lock_guard<std::mutex> lock(g_mutex);
  live().insert(icon.get());
  return reinterpret_cast<HICON>(icon.release());
}

BOOL DrawIconEx(HDC hdc, int x, int y, HICON h, int width, int height, UINT, HBRUSH, UINT) {
  DeviceContext* dc = dc_from_handle(hdc);
  Icon* icon = icon_from(h);
  if (!dc || !dc->target() || !icon) return FALSE;
  // The image closest to the size asked for (the largest when 0).
  const IconImage* best = &icon->images.back();
  // Only the width decides. With images of 16, 32 and 48, a width of 24 picks 32, and 64 keeps the
  // largest, 48.
  if (width > 0)
    for (const IconImage& i : icon->images)
      if (i.color->width() >= width) {
        best = &i;
        break;
      }
  int w = width > 0 ? width : best->color->width();
  int hgt = height > 0 ? height : best->color->height();
  for (int j = 0; j < hgt; ++j)
    for (int i = 0; i < w; ++i) {
      // Scales by nearest pixel, rounding down: drawing a 16-pixel image 32 wide, column 5 reads 5
      // * 16 / 32 = 2.
      int u = i * best->color->width() / w, v = j * best->color->height() / hgt;
      if (best->transparent[std::size_t(v) * std::size_t(best->color->width()) + std::size_t(u)]) continue;
      dc->target()->put(dc->clip(), dc->sx(x + i), dc->sy(y + j), best->color->pixel(u, v));
    }
  return TRUE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) { return DrawIconEx(hdc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL); }

BOOL DestroyIcon(HICON h) {
  Icon* icon = icon_from(h);
  if (!icon) return FALSE;
  if (icon->shared) return TRUE;
  std::lock_guard<std::mutex> lock(g_mutex);
  live().erase(icon);
  delete icon;
  return TRUE;
}
