// Pixel surfaces and clip regions: what every drawing ends up in.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::gui {

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  Rect intersect(const Rect& o) const;
  Rect unite(const Rect& o) const;  // bounding box; an empty side is ignored
  bool operator==(const Rect&) const = default;
};

// A set of disjoint rectangles.
class Region {
 public:
  Region() = default;
  explicit Region(const Rect& r) {
    if (!r.empty()) rects_.push_back(r);
  }
  void intersect(const Rect& r);
  void subtract(const Rect& r);
  bool empty() const { return rects_.empty(); }
  Rect bounds() const;
  const std::vector<Rect>& rects() const { return rects_; }

 private:
  std::vector<Rect> rects_;
};

// 0x00RRGGBB pixels, rows top-down. A monochrome surface holds only black
// and white and remembers that it is monochrome (for blits with colours).
class Surface {
 public:
  Surface(int width, int height, bool monochrome = false);
  int width() const { return width_; }
  int height() const { return height_; }
  bool monochrome() const { return monochrome_; }
  Rect bounds() const { return {0, 0, width_, height_}; }
  std::uint32_t* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
  const std::uint32_t* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
  std::uint32_t* data() { return pixels_.data(); }
  std::uint32_t pixel(int x, int y) const { return row(y)[x]; }
  void resize(int width, int height);  // keeps the overlapping part

  // Drawing, clipped to clip (surface coordinates).
  void fill(const Region& clip, const Rect& r, std::uint32_t rgb);
  void invert(const Region& clip, const Rect& r);
  void put(const Region& clip, int x, int y, std::uint32_t rgb);
  // Blends rgb over the pixel with coverage 0..255.
  void blend(const Region& clip, int x, int y, std::uint32_t rgb, int coverage);

 private:
  int width_;
  int height_;
  bool monochrome_;
  std::vector<std::uint32_t> pixels_;
};

// COLORREF (0x00BBGGRR) <-> pixel (0x00RRGGBB).
inline std::uint32_t to_pixel(std::uint32_t colorref) {
  return ((colorref & 0xFF) << 16) | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
}
inline std::uint32_t to_colorref(std::uint32_t pixel) { return to_pixel(pixel); }

}  // namespace platform::gui
