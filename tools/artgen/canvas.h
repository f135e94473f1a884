// Canvas: a picture drawn with smooth (anti-aliased) shapes: gradients,
// rounded rectangles with soft shadows, circles, strokes. Each shape is a
// signed distance per pixel, blended with the coverage it gives, so edges
// come out smooth at the phone's small sizes. Text is drawn on top through
// the window system's fonts (see text_on_canvas.h).
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

struct Colour {
  float r = 0, g = 0, b = 0;
  static Colour hex(uint32_t rgb) {
    return {float(rgb >> 16 & 0xFF) / 255.f, float(rgb >> 8 & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f};
  }
  Colour mix(Colour other, float t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
  }
};

struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;
  float width() const { return right - left; }
  float height() const { return bottom - top; }
  Box inset(float by) const { return {left + by, top + by, right - by, bottom - by}; }
  Box moved(float dx, float dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width * height)) {}

  int width() const { return width_; }
  int height() const { return height_; }

  void fill(Colour colour);
  // Top to bottom from `top` to `bottom` colour over the whole canvas.
  void verticalGradient(Colour top, Colour bottom);
  // A rounded rectangle filled top to bottom from `top` to `bottom`.
  void roundRect(Box box, float radius, Colour top, Colour bottom, float alpha = 1);
  void roundRect(Box box, float radius, Colour colour, float alpha = 1) {
    roundRect(box, radius, colour, colour, alpha);
  }
  // The outline of a rounded rectangle, `width` pixels wide, inside `box`.
  void roundRectOutline(Box box, float radius, float width, Colour colour, float alpha = 1);
  // A blurred dark copy of a rounded rectangle: a shadow under it.
  void shadow(Box box, float radius, float blur, float alpha);
  void circle(float cx, float cy, float radius, Colour colour, float alpha = 1);
  void ring(float cx, float cy, float radius, float width, Colour colour, float alpha = 1);
  // A straight stroke with round ends.
  void line(float x0, float y0, float x1, float y1, float width, Colour colour, float alpha = 1);

  // 0x00RRGGBB, rows top-down.
  std::vector<uint32_t> pixels() const;
  void setPixels(const std::vector<uint32_t>& pixels);

 private:
  // Blends `colour(x, y)` into every pixel with the coverage `distance(x, y)`
  // gives (negative inside), over the pixels of `box` grown by `feather`.
  template <typename Distance, typename Paint>
  void shade(Box box, float feather, float alpha, Distance distance, Paint colour);

  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

}  // namespace artgen
