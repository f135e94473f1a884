// A picture being drawn: 0x00RRGGBB pixels in memory with smooth shapes,
// text through the window system's fonts, and a 24-bit ".bmp" writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_gdi.h"

namespace launcherart {

struct Colour {
  int r = 0, g = 0, b = 0;
  static Colour hex(std::uint32_t rgb) { return Colour{int(rgb >> 16) & 255, int(rgb >> 8) & 255, int(rgb) & 255}; }
  Colour mix(Colour other, double t) const;  // t = 0: this, 1: other
};

struct TextStyle {
  int pixelHeight = 16;
  bool bold = false;
  Colour colour;
  UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
};

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  Colour at(int x, int y) const;
  // Paints over a pixel with the given opacity (0..1); outside is ignored.
  void blend(int x, int y, Colour c, double opacity);

  void verticalGradient(Colour top, Colour bottom);
  // Shapes with smooth edges (each edge pixel covered in part is blended in part).
  void fillRoundRect(double left, double top, double right, double bottom, double radius, Colour c,
                     double opacity = 1.0);
  void fillCircle(double cx, double cy, double radius, Colour c, double opacity = 1.0);
  void ring(double cx, double cy, double radius, double thickness, Colour c, double opacity = 1.0);
  void line(double x0, double y0, double x1, double y1, double thickness, Colour c, double opacity = 1.0);
  void text(const std::u16string& text, RECT box, const TextStyle& style);
  // Copies a part of another canvas to (0, 0).
  void copyFrom(const Canvas& source, int left, int top);

  // A bottom-up 24-bit ".bmp" file image.
  std::vector<std::uint8_t> bmpFile() const;
  bool writeBmp(const std::string& path) const;

 private:
  template <class Inside>
  void fillShape(double left, double top, double right, double bottom, Colour c, double opacity, Inside inside);

  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::uint32_t* bits_ = nullptr;  // top-down rows
};

}  // namespace launcherart
