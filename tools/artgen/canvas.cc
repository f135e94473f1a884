/*
 * Each shape is reduced to two small functions, a signed distance and a colour, which one shared
 * loop evaluates at the pixel centres and blends into the picture. Shapes therefore cover what was
 * drawn before them, and callers must draw from back to front. Colours stay floating point while
 * shapes are blended and become bytes only when the pixels are read out.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Mirrors the point into one quadrant around the centre and measures from the box shrunk by the
// radius. For a 10 x 10 box with radius 2, the middle of the right edge has qx = 5 - 3 = 2 and qy
// = -3, so the result is 2 + 0 - 2 = 0, on the edge; the centre gives 0 - 3 - 2 = -5.
float roundRectDistance(Box box, float radius, float x, float y) {
  float cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  float hx = box.width() / 2 - radius, hy = box.height() / 2 - radius;
  float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
  float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
  return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

float segmentDistance(float x0, float y0, float x1, float y1, float x, float y) {
  float dx = x1 - x0, dy = y1 - y0;
  float length2 = dx * dx + dy * dy;
  // Clamping t makes points beyond an end measure to that end, which is what rounds a stroke's
  // ends. A stroke of no length uses t = 0 and becomes a dot.
  float t = length2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.f, 1.f) : 0.f;
  return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
}

// Coverage of a pixel by a shape at signed distance d, with a soft edge
// `feather` pixels wide (1 gives a crisp anti-aliased edge).
float coverage(float d, float feather) { return std::clamp(0.5f - d / feather, 0.f, 1.f); }

}  // namespace

template <typename Distance, typename Paint>
void Canvas::shade(Box box, float feather, float alpha, Distance distance, Paint colour) {
  // The range is cut to the canvas, so shapes may hang over its edges.
  int x0 = std::max(0, int(std::floor(box.left - feather))), x1 = std::min(width_, int(std::ceil(box.right + feather)));
  int y0 = std::max(0, int(std::floor(box.top - feather))),
      y1 = std::min(height_, int(std::ceil(box.bottom + feather)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Sampling at the centre keeps whole-number edges crisp: with a left edge at 2 and feather
      // 1, pixel 1 lies at distance 0.5 and gets nothing, pixel 2 at -0.5 and is fully covered.
      float px = float(x) + 0.5f, py = float(y) + 0.5f;
      float a = alpha * coverage(distance(px, py), feather);
      if (a <= 0) continue;
      Colour& pixel = pixels_[std::size_t(y * width_ + x)];
      pixel = pixel.mix(colour(px, py), a);
    }
}

void Canvas::fill(Colour colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

void Canvas::verticalGradient(Colour top, Colour bottom) {
  for (int y = 0; y < height_; ++y) {
    // Dividing by height - 1 gives the last row exactly the bottom colour; a canvas one row high
    // takes the top colour instead of dividing by zero.
    Colour c = top.mix(bottom, height_ > 1 ? float(y) / float(height_ - 1) : 0.f);
    std::fill(pixels_.begin() + y * width_, pixels_.begin() + (y + 1) * width_, c);
  }
}

void Canvas::roundRect(Box box, float radius, Colour top, Colour bottom, float alpha) {
  shade(
      box, 1, alpha, [&](float x, float y) { return roundRectDistance(box, radius, x, y); },
      [&](float, float y) { return top.mix(bottom, std::clamp((y - box.top) / box.height(), 0.f, 1.f)); });
}

void Canvas::roundRectOutline(Box box, float radius, float width, Colour colour, float alpha) {
  shade(
      box, 1, alpha,
      [&](float x, float y) {
        float d = roundRectDistance(box, radius, x, y);
        // Negative only while d lies between -width and 0, so the stroke grows inwards from the
        // box edge.
        return std::max(d, -d - width);
      },
      [&](float, float) { return colour; });
}

void Canvas::shadow(Box box, float radius, float blur, float alpha) {
  // The blur is passed as the feather: darkness fades from full at blur / 2 inside the edge to
  // none at blur / 2 outside, with half of alpha on the edge itself.
  shade(
      box, blur, alpha, [&](float x, float y) { return roundRectDistance(box, radius, x, y); },
      [](float, float) {
        return Colour{0, 0, 0};
      });
}

void Canvas::circle(float cx, float cy, float radius, Colour colour, float alpha) {
  Box box{cx - radius, cy - radius, cx + radius, cy + radius};
  shade(
      box, 1, alpha, [&](float x, float y) { return std::hypot(x - cx, y - cy) - radius; },
      [&](float, float) { return colour; });
}

void Canvas::ring(float cx, float cy, float radius, float width, Colour colour, float alpha) {
  Box box{cx - radius - width, cy - radius - width, cx + radius + width, cy + radius + width};
  // The radius runs along the middle of the stroke, half the width to either side.
  shade(
      box, 1, alpha, [&](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - radius) - width / 2; },
      [&](float, float) { return colour; });
}

void Canvas::line(float x0, float y0, float x1, float y1, float width, Colour colour, float alpha) {
  Box box{std::min(x0, x1) - width, std::min(y0, y1) - width, std::max(x0, x1) + width, std::max(y0, y1) + width};
  shade(
      box, 1, alpha, [&](float x, float y) { return segmentDistance(x0, y0, x1, y1, x, y) - width / 2; },
      [&](float, float) { return colour; });
}

std::vector<uint32_t> Canvas::pixels() const {
  std::vector<uint32_t> out;
  out.reserve(pixels_.size());
  auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  for (const Colour& c : pixels_) out.push_back(byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b));
  return out;
}

void Canvas::setPixels(const std::vector<uint32_t>& pixels) {
  // Surplus input is ignored, and a short input leaves the remaining pixels as they were.
  for (std::size_t i = 0; i < pixels_.size() && i < pixels.size(); ++i) pixels_[i] = Colour::hex(pixels[i]);
}

}  // namespace artgen
