/*
 * Draws into a 32-bit bitmap that is reached in two ways: shapes write pixels through bits_, while
 * text goes through the device context the bitmap is selected into. Each shape gives fillShape a
 * bounding box and an inside test, and fillShape hands the pixels it touches to blend, which clips
 * and mixes. Later calls paint over earlier ones, so the order of drawing decides what is seen.
 * bmpFile reads the finished pixels back through at.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace launcherart {
namespace {

constexpr int kSamples = 4;  // per pixel and axis, for the coverage of an edge

// The inverse of Colour::hex. Each channel is clamped first, since a value of 256 would otherwise
// spill into the channel above.
std::uint32_t pack(Colour c) {
  return std::uint32_t(std::clamp(c.r, 0, 255)) << 16 | std::uint32_t(std::clamp(c.g, 0, 255)) << 8 |
         std::uint32_t(std::clamp(c.b, 0, 255));
}

void put16(std::vector<std::uint8_t>& v, std::uint32_t x) {
  v.push_back(std::uint8_t(x));
  v.push_back(std::uint8_t(x >> 8));
}
void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  put16(v, x);
  put16(v, x >> 16);
}

// t is the place of the nearest point along the segment, held to 0..1 so that the ends come out
// round. From (0,0) to (10,0), the point (13,4) gives t = 1.3, cut to 1, and a distance of 5. A
// segment of no length counts as the point (x0, y0).
double distanceToSegment(double px, double py, double x0, double y0, double x1, double y1) {
  double dx = x1 - x0, dy = y1 - y0;
  double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0, 1.0) : 0.0;
  double ex = x0 + t * dx - px, ey = y0 + t * dy - py;
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

Colour Colour::mix(Colour o, double t) const {
  auto m = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
  return Colour{m(r, o.r), m(g, o.g), m(b, o.b)};
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  BITMAPINFO info;
  info.bmiHeader.biWidth = width;
  // A negative height asks for top-down rows, so row y starts at y * width_, as at and blend
  // assume; 32-bit rows need no padding.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biBitCount = 32;
  dc_ = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &info, 0, &bits, nullptr, 0);
  bits_ = static_cast<std::uint32_t*>(bits);
  old_ = SelectObject(dc_, bitmap_);
}

Canvas::~Canvas() {
  // The bitmap has to leave the device context before it is deleted, and the memory behind bits_
  // goes with it.
  SelectObject(dc_, old_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

Colour Canvas::at(int x, int y) const {
  // Outside reads as black, so copyFrom paints black where its source has run out.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return Colour::hex(bits_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]);
}

void Canvas::blend(int x, int y, Colour c, double opacity) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || opacity <= 0) return;
  std::uint32_t& p = bits_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
  p = pack(Colour::hex(p).mix(c, std::min(opacity, 1.0)));
}

void Canvas::verticalGradient(Colour top, Colour bottom) {
  for (int y = 0; y < height_; ++y) {
    // Dividing by height_ - 1 makes the last row exactly bottom: of 307 rows, row 153 is the even
    // mix. A single row takes top.
    Colour c = top.mix(bottom, height_ > 1 ? double(y) / (height_ - 1) : 0);
    for (int x = 0; x < width_; ++x) blend(x, y, c, 1);
  }
}

template <class Inside>
void Canvas::fillShape(double left, double top, double right, double bottom, Colour c, double opacity, Inside inside) {
  int x0 = std::max(0, int(std::floor(left))), x1 = std::min(width_, int(std::ceil(right)));
  int y0 = std::max(0, int(std::floor(top))), y1 = std::min(height_, int(std::ceil(bottom)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Sixteen samples, at 1/8, 3/8, 5/8 and 7/8 of the pixel each way. With 8 of them inside and
      // an opacity of 0.5, the pixel is blended once, at 0.25.
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          covered += inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples) ? 1 : 0;
      if (covered) blend(x, y, c, opacity * covered / (kSamples * kSamples));
    }
}

void Canvas::fillRoundRect(double left, double top, double right, double bottom, double radius, Colour c,
                           double opacity) {
  // Capped at half the shorter side, or the bounds given to clamp below would cross.
  radius = std::min({radius, (right - left) / 2, (bottom - top) / 2});
  fillShape(left, top, right, bottom, c, opacity, [=](double px, double py) {
    if (px < left || px > right || py < top || py > bottom) return false;
    // The nearest point of the rectangle shrunk by radius. In a box 0..10 with radius 3, (1,1) is
    // measured from (3,3): 8 <= 9, so inside; (0.5,0.5) gives 12.5, so outside.
    double cx = std::clamp(px, left + radius, right - radius), cy = std::clamp(py, top + radius, bottom - radius);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
  });
}

void Canvas::fillCircle(double cx, double cy, double radius, Colour c, double opacity) {
  fillShape(cx - radius, cy - radius, cx + radius, cy + radius, c, opacity,
            [=](double px, double py) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius; });
}

void Canvas::ring(double cx, double cy, double radius, double thickness, Colour c, double opacity) {
  double outer = radius + thickness / 2, inner = radius - thickness / 2;
  fillShape(cx - outer, cy - outer, cx + outer, cy + outer, c, opacity, [=](double px, double py) {
    double d2 = (px - cx) * (px - cx) + (py - cy) * (py - cy);
    return d2 <= outer * outer && d2 >= inner * inner;
  });
}

void Canvas::line(double x0, double y0, double x1, double y1, double thickness, Colour c, double opacity) {
  double h = thickness / 2;
  fillShape(std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h, c, opacity,
            [=](double px, double py) { return distanceToSegment(px, py, x0, y0, x1, y1) <= h; });
}

void Canvas::text(const std::u16string& text, RECT box, const TextStyle& style) {
  LOGFONT lf;
  lf.lfHeight = -style.pixelHeight;
  lf.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
  lf.lfCharSet = CHINESEBIG5_CHARSET;
  HFONT font = CreateFontIndirect(&lf);
  HGDIOBJ old = SelectObject(dc_, font);
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, RGB(style.colour.r, style.colour.g, style.colour.b));
  DrawText(dc_, text.data(), int(text.size()), &box, style.format);
  SelectObject(dc_, old);
  DeleteObject(font);
}

void Canvas::copyFrom(const Canvas& source, int left, int top) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) blend(x, y, source.at(left + x, top + y), 1);
}

std::vector<std::uint8_t> Canvas::bmpFile() const {
  // Rows are padded to a multiple of four bytes: 235 pixels take 705 bytes, stored as 708.
  std::size_t stride = (std::size_t(width_) * 3 + 3) / 4 * 4;
  std::uint32_t pixels = std::uint32_t(stride * std::size_t(height_));
  std::vector<std::uint8_t> out = {'B', 'M'};
  put32(out, 14 + 40 + pixels);
  put32(out, 0);
  put32(out, 14 + 40);
  put32(out, 40);
  put32(out, std::uint32_t(width_));
  put32(out, std::uint32_t(height_));  // bottom-up
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);  // no compression
  put32(out, pixels);
  put32(out, 3780);  // 96 dots per inch
  put32(out, 3780);
  put32(out, 0);
  put32(out, 0);
  for (int y = height_ - 1; y >= 0; --y) {
    std::size_t start = out.size();
    for (int x = 0; x < width_; ++x) {
      Colour c = at(x, y);
      out.push_back(std::uint8_t(c.b));
      out.push_back(std::uint8_t(c.g));
      out.push_back(std::uint8_t(c.r));
    }
    out.resize(start + stride, 0);
  }
  return out;
}

bool Canvas::writeBmp(const std::string& path) const {
  std::vector<std::uint8_t> bytes = bmpFile();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // A failed open or write leaves the stream in a failed state, so this one test covers them all.
  return bool(out.flush());
}

}  // namespace launcherart
