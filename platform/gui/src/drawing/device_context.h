// A device context: a target surface, an origin, a clip region and the
// drawing state (colours, modes, selected objects, pen position).
#pragma once

#include <vector>

#include "gdi_objects.h"
#include "platform/win_gdi.h"
#include "surface.h"

namespace platform::gui {

class DeviceContext {
 public:
  // A window context: draws into surface at (ox, oy), never outside clip.
  DeviceContext(HWND window, Surface* surface, int ox, int oy, Region clip);
  // A memory context with its own 1x1 monochrome bitmap.
  DeviceContext();
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  HWND window() const { return window_; }
  Surface* target() const { return target_; }
  // Logical -> surface coordinates.
  int sx(int x) const { return x + origin_x_ + viewport_x_; }
  int sy(int y) const { return y + origin_y_ + viewport_y_; }
  Rect to_surface(const RECT& r) const { return {sx(r.left), sy(r.top), sx(r.right), sy(r.bottom)}; }
  const Region& clip() const { return clip_; }
  void intersect_clip(const Rect& surface_rect) { clip_.intersect(surface_rect); }

  HGDIOBJ select(HGDIOBJ object);  // null when the object is not selectable
  FontObject& font() { return *font_; }
  BrushObject& brush() { return *brush_; }
  PenObject& pen() { return *pen_; }
  BitmapObject* bitmap() { return bitmap_; }

  COLORREF text_color = 0;
  COLORREF bk_color = 0xFFFFFF;
  int bk_mode = OPAQUE;
  POINT position;

  int save();
  bool restore(int level);
  void set_viewport(int x, int y) {
    viewport_x_ = x;
    viewport_y_ = y;
  }
  POINT viewport() const { return {viewport_x_, viewport_y_}; }

 private:
  struct State {
    Region clip;
    COLORREF text_color, bk_color;
    int bk_mode;
    POINT position;
    int viewport_x, viewport_y;
    HGDIOBJ font, brush, pen, bitmap;
  };
  void hold(GdiObject* o) { o->selected++; }
  void release(GdiObject* o) { o->selected--; }

  HWND window_ = nullptr;
  Surface* target_ = nullptr;
  int origin_x_ = 0, origin_y_ = 0;
  int viewport_x_ = 0, viewport_y_ = 0;
  Region clip_;
  FontObject* font_ = nullptr;
  BrushObject* brush_ = nullptr;
  PenObject* pen_ = nullptr;
  BitmapObject* bitmap_ = nullptr;
  HGDIOBJ own_bitmap_ = nullptr;
  std::vector<State> saved_;
};

HDC to_handle(DeviceContext* dc);
DeviceContext* dc_from_handle(HDC h);
// The context of a handle when it has a surface to draw on, else null.
inline DeviceContext* live_dc(HDC h) {
  DeviceContext* dc = dc_from_handle(h);
  return dc && dc->target() ? dc : nullptr;
}
HDC adopt_dc(std::unique_ptr<DeviceContext> dc);
bool destroy_dc(HDC h);

}  // namespace platform::gui
