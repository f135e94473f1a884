/*
 * Provides the rectangle and region arithmetic used for clipping, and the pixel operations that
 * draw through it. A region is a list of rectangles. Fills and inversions cut each of them with
 * the target area and the surface bounds, while put() and blend() test a single point. Monochrome
 * surfaces use the same 32-bit pixels but are written only as black or white by fill(), put() and
 * blend().
 */
#include "surface.h"

#include <algorithm>

namespace platform::gui {

Rect Rect::intersect(const Rect& o) const {
  Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
  // Rectangles that don't meet would give negative sizes; they are reduced to the default one.
  if (r.empty()) return {};
  return r;
}

Rect Rect::unite(const Rect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
}

void Region::intersect(const Rect& r) {
  std::vector<Rect> out;
  for (const Rect& a : rects_) {
    Rect i = a.intersect(r);
    if (!i.empty()) out.push_back(i);
  }
  rects_ = std::move(out);
}

void Region::subtract(const Rect& cut) {
  std::vector<Rect> out;
  for (const Rect& a : rects_) {
    // The side pieces span only the rows of the cut, so the pieces never overlap. Cutting {2, 2,
    // 5, 5} from {0, 0, 10, 10} leaves {0, 0, 10, 2}, {0, 5, 10, 10}, {0, 2, 2, 5} and {5, 2, 10,
    // 5}.
    Rect i = a.intersect(cut);
    if (i.empty()) {
      out.push_back(a);
      continue;
    }
    // Up to four pieces: above, below, left and right of the cut.
    if (a.top < i.top) out.push_back({a.left, a.top, a.right, i.top});
    if (i.bottom < a.bottom) out.push_back({a.left, i.bottom, a.right, a.bottom});
    if (a.left < i.left) out.push_back({a.left, i.top, i.left, i.bottom});
    if (i.right < a.right) out.push_back({i.right, i.top, a.right, i.bottom});
  }
  rects_ = std::move(out);
}

Rect Region::bounds() const {
  Rect b;
  for (const Rect& r : rects_) b = b.unite(r);
  return b;
}

Surface::Surface(int width, int height, bool monochrome)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      monochrome_(monochrome),
      pixels_(std::size_t(width_) * std::size_t(height_), 0) {}

void Surface::resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  // Added area starts white. Rows are copied one by one because the row length changes.
  std::vector<std::uint32_t> next(std::size_t(width) * std::size_t(height), 0xFFFFFF);
  for (int y = 0; y < std::min(height, height_); ++y)
    std::copy_n(row(y), std::min(width, width_), next.data() + std::size_t(y) * std::size_t(width));
  pixels_ = std::move(next);
  width_ = width;
  height_ = height;
}

void Surface::fill(const Region& clip, const Rect& r, std::uint32_t rgb) {
  if (monochrome_) rgb = (rgb & 0xFFFFFF) ? 0xFFFFFF : 0;
  for (const Rect& c : clip.rects()) {
    Rect i = c.intersect(r).intersect(bounds());
    for (int y = i.top; y < i.bottom; ++y) std::fill(row(y) + i.left, row(y) + i.right, rgb);
  }
}

// Relies on the clip's rectangles being disjoint, as a pixel covered twice would return to its old
// value.
void Surface::invert(const Region& clip, const Rect& r) {
  for (const Rect& c : clip.rects()) {
    Rect i = c.intersect(r).intersect(bounds());
    for (int y = i.top; y < i.bottom; ++y)
      for (int x = i.left; x < i.right; ++x) row(y)[x] ^= 0xFFFFFF;
  }
}

static bool clip_contains(const Region& clip, int x, int y) {
  for (const Rect& c : clip.rects())
    if (c.contains(x, y)) return true;
  return false;
}

void Surface::put(const Region& clip, int x, int y, std::uint32_t rgb) {
  if (!bounds().contains(x, y) || !clip_contains(clip, x, y)) return;
  if (monochrome_) rgb = (rgb & 0xFFFFFF) ? 0xFFFFFF : 0;
  row(y)[x] = rgb & 0xFFFFFF;
}

void Surface::blend(const Region& clip, int x, int y, std::uint32_t rgb, int coverage) {
  if (coverage <= 0 || !bounds().contains(x, y) || !clip_contains(clip, x, y)) return;
  // Monochrome can't mix, so coverage of 128 or more sets the colour and less keeps the pixel.
  if (monochrome_ || coverage >= 255) {
    put(clip, x, y, monochrome_ && coverage < 128 ? row(y)[x] : rgb);
    return;
  }
  std::uint32_t d = row(y)[x];
  auto mix = [&](int shift) {
    int s = int((rgb >> shift) & 0xFF), t = int((d >> shift) & 0xFF);
    // Adding 127 rounds to the nearest value: 200 over 100 at coverage 64 gives 32027 / 255 = 125.
    return std::uint32_t((s * coverage + t * (255 - coverage) + 127) / 255) << shift;
  };
  row(y)[x] = mix(16) | mix(8) | mix(0);
}

}  // namespace platform::gui
