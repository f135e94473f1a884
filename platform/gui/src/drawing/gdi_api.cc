// The drawing functions: objects, contexts, lines and shapes; thin wrappers
// over DeviceContext and Surface (text in text_api.cc, bitmaps in bitmap_api.cc).
#include <algorithm>
#include <cstring>
#include <vector>

#include "device_context.h"
#include "gdi_objects.h"
#include "platform/win_gdi.h"

using namespace platform::gui;

namespace {

// Sets the flag before the table takes ownership. DeleteObject() on such a handle then reports
// success and leaves the object alive.
HGDIOBJ make_stock(std::unique_ptr<GdiObject> o) {
  o->stock = true;
  return adopt(std::move(o));
}

}  // namespace

HGDIOBJ GetStockObject(int which) {
  // Built once, on the first call, so later calls return the same handles. Slots that aren't
  // filled stay null, and an index outside the table gives null as well.
  static const std::vector<HGDIOBJ> stock = [] {
    std::vector<HGDIOBJ> s(14, nullptr);
    s[WHITE_BRUSH] = make_stock(std::make_unique<BrushObject>(RGB(255, 255, 255), false));
    s[LTGRAY_BRUSH] = make_stock(std::make_unique<BrushObject>(RGB(192, 192, 192), false));
    s[GRAY_BRUSH] = make_stock(std::make_unique<BrushObject>(RGB(128, 128, 128), false));
    s[DKGRAY_BRUSH] = make_stock(std::make_unique<BrushObject>(RGB(64, 64, 64), false));
    s[BLACK_BRUSH] = make_stock(std::make_unique<BrushObject>(RGB(0, 0, 0), false));
    s[NULL_BRUSH] = make_stock(std::make_unique<BrushObject>(0, true));
    s[WHITE_PEN] = make_stock(std::make_unique<PenObject>(PS_SOLID, 1, RGB(255, 255, 255)));
    s[BLACK_PEN] = make_stock(std::make_unique<PenObject>(PS_SOLID, 1, RGB(0, 0, 0)));
    s[NULL_PEN] = make_stock(std::make_unique<PenObject>(PS_NULL, 1, 0));
    s[SYSTEM_FONT] = make_stock(std::make_unique<FontObject>(system_logfont()));
    return s;
  }();
  return which >= 0 && which < int(stock.size()) ? stock[std::size_t(which)] : nullptr;
}

COLORREF GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(0, 84, 166);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(214, 223, 247);
    case COLOR_GRAYTEXT: return RGB(128, 128, 128);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    default: return RGB(192, 192, 192);
  }
}

// Each brush is made on first use and kept. It is a stock object, so a caller that passes it to
// DeleteObject() doesn't invalidate the cached handle.
HBRUSH GetSysColorBrush(int index) {
  static std::vector<HBRUSH> brushes(32, nullptr);
  if (index < 0 || index >= 32) return nullptr;
  HBRUSH& b = brushes[std::size_t(index)];
  if (!b) b = make_stock(std::make_unique<BrushObject>(GetSysColor(index), false));
  return b;
}

HDC CreateCompatibleDC(HDC) { return adopt_dc(std::make_unique<DeviceContext>()); }

// Refuses a context that belongs to a window; only memory contexts are destroyed here.
BOOL DeleteDC(HDC hdc) {
  DeviceContext* dc = dc_from_handle(hdc);
  if (!dc || dc->window()) return FALSE;
  return destroy_dc(hdc);
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  DeviceContext* dc = dc_from_handle(hdc);
  return dc ? dc->select(object) : nullptr;
}

BOOL DeleteObject(HGDIOBJ object) { return destroy(object); }

HBRUSH CreateSolidBrush(COLORREF color) { return adopt(std::make_unique<BrushObject>(color & 0xFFFFFF, false)); }

// Width 0 becomes 1, as a GDI pen of width 0 still draws one pixel. plot_pen() needs this, since a
// width of 0 would give it an empty square.
HPEN CreatePen(int style, int width, COLORREF color) {
  return adopt(std::make_unique<PenObject>(style, std::max(width, 1), color & 0xFFFFFF));
}

// A null brush counts as success but paints nothing; 0 is returned for a dead context, a missing
// rectangle or a handle that isn't a brush.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = live_dc(hdc);
  auto* b = object_as<BrushObject>(brush, GdiObject::Kind::kBrush);
  if (!dc || !rect || !b) return 0;
  if (!b->null) dc->target()->fill(dc->clip(), dc->to_surface(*rect), to_pixel(b->color));
  return 1;
}

// Draws the border as four strips one pixel thick, inside the rectangle because right and bottom
// are exclusive. For {0, 0, 10, 5} these are rows 0 and 4 and columns 0 and 9. The corners are
// filled twice, which a solid colour doesn't show.
int FrameRect(HDC hdc, const RECT* r, HBRUSH brush) {
  if (!r) return 0;
  RECT sides[4] = {{r->left, r->top, r->right, r->top + 1},
                   {r->left, r->bottom - 1, r->right, r->bottom},
                   {r->left, r->top, r->left + 1, r->bottom},
                   {r->right - 1, r->top, r->right, r->bottom}};
  for (const RECT& s : sides)
    if (!FillRect(hdc, &s, brush)) return 0;
  return 1;
}

namespace {

// Stamps a square of the pen's width around the point, after mapping it to the surface. With width
// 3 at x = 10 it covers 10 - 1 = 9 to 11; with width 2 the offset is 0 and it covers 10 and 11.
void plot_pen(DeviceContext& dc, int x, int y) {
  PenObject& pen = dc.pen();
  int w = pen.width;
  Rect r{dc.sx(x) - (w - 1) / 2, dc.sy(y) - (w - 1) / 2, 0, 0};
  r.right = r.left + w;
  r.bottom = r.top + w;
  dc.target()->fill(dc.clip(), r, to_pixel(pen.color));
}

// Bresenham from (x0, y0) towards (x1, y1), the end point left out.
void draw_line(DeviceContext& dc, int x0, int y0, int x1, int y1) {
  if (dc.pen().style == PS_NULL) return;
  // dy is kept negative so that one error term serves both axes. From (0, 0) to (4, 2), dx = 4, dy
  // = -2 and err starts at 2; the points plotted are (0, 0), (1, 1), (2, 1) and (3, 2), and the
  // loop ends on reaching (4, 2).
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int stepx = x0 < x1 ? 1 : -1, stepy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  int n = 0;
  while (!(x0 == x1 && y0 == y1)) {
    // Dashes are four steps on and four off: n = 0 to 3 is drawn, 4 to 7 skipped, 8 to 11 drawn.
    // The count starts again with each segment.
    bool dash_gap = dc.pen().style == PS_DASH && (n / 4) % 2 == 1;
    if (!dash_gap) plot_pen(dc, x0, y0);
    ++n;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += stepx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += stepy;
    }
  }
}

}  // namespace

BOOL MoveToEx(HDC hdc, int x, int y, POINT* old) {
  DeviceContext* dc = dc_from_handle(hdc);
  if (!dc) return FALSE;
  if (old) *old = dc->position;
  // Kept in logical coordinates; the mapping to the surface happens in plot_pen(), so a later
  // viewport change also shifts the start of the next line.
  dc->position = {x, y};
  return TRUE;
}

// The end point isn't plotted but becomes the start of the next line, which then plots it, so
// joined segments draw each joint once. With a null pen the position still moves.
BOOL LineTo(HDC hdc, int x, int y) {
  DeviceContext* dc = live_dc(hdc);
  if (!dc) return FALSE;
  draw_line(*dc, dc->position.x, dc->position.y, x, y);
  dc->position = {x, y};
  return TRUE;
}

// Leaves the current position at the last point and that point unplotted. Callers that must keep
// the position, such as Rectangle(), save it themselves.
BOOL Polyline(HDC hdc, const POINT* points, int count) {
  if (!points || count < 2) return FALSE;
  MoveToEx(hdc, points[0].x, points[0].y, nullptr);
  for (int i = 1; i < count; ++i)
    if (!LineTo(hdc, points[i].x, points[i].y)) return FALSE;
  return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = live_dc(hdc);
  if (!dc) return FALSE;
  // The interior is filled first, so that the outline drawn afterwards stays on top of it.
  BrushObject& b = dc->brush();
  if (!b.null) dc->target()->fill(dc->clip(), dc->to_surface({left, top, right, bottom}), to_pixel(b.color));
  if (dc->pen().style != PS_NULL) {
    POINT pts[5] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}};
    POINT saved = dc->position;
    Polyline(hdc, pts, 5);
    // Needed for a rectangle of one pixel: all five points are then equal, no segment has a step
    // to draw, and this is the only plot. For larger ones it repeats the first point.
    plot_pen(*dc, left, top);
    dc->position = saved;
  }
  return TRUE;
}

// Inverts pixels rather than painting them, so a second call with the same rectangle removes the
// frame again. This works only if no pixel is inverted twice within one call, which the checks
// below ensure.
BOOL DrawFocusRect(HDC hdc, const RECT* r) {
  DeviceContext* dc = live_dc(hdc);
  if (!dc || !r) return FALSE;
  Rect s = dc->to_surface(*r);
  // Every other pixel of the border, inverted.
  for (int x = s.left; x < s.right; ++x) {
    if ((x - s.left) % 2) continue;
    dc->target()->invert(dc->clip(), {x, s.top, x + 1, s.top + 1});
    // In a rectangle one row high, top and bottom are the same row, and inverting it again would
    // undo the first pass.
    if (s.bottom - 1 > s.top) dc->target()->invert(dc->clip(), {x, s.bottom - 1, x + 1, s.bottom});
  }
  // Starts two below the top and stops before the last row, as both rows are done already. In a 7
  // by 5 rectangle at the origin only y = 2 is left, at x = 0 and x = 6.
  for (int y = s.top + 2; y < s.bottom - 1; y += 2) {
    dc->target()->invert(dc->clip(), {s.left, y, s.left + 1, y + 1});
    if (s.right - 1 > s.left) dc->target()->invert(dc->clip(), {s.right - 1, y, s.right, y + 1});
  }
  return TRUE;
}

BOOL InvertRect(HDC hdc, const RECT* r) {
  DeviceContext* dc = live_dc(hdc);
  if (!dc || !r) return FALSE;
  dc->target()->invert(dc->clip(), dc->to_surface(*r));
  return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  DeviceContext* dc = live_dc(hdc);
  if (!dc) return CLR_INVALID;
  dc->target()->put(dc->clip(), dc->sx(x), dc->sy(y), to_pixel(color));
  // Returns the colour asked for, even when the clip or the surface bounds kept the pixel from
  // being written.
  return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  DeviceContext* dc = live_dc(hdc);
  if (!dc) return CLR_INVALID;
  int px = dc->sx(x), py = dc->sy(y);
  // Only the surface bounds count here, not the clip, so pixels that drawing can't currently reach
  // can still be read.
  if (!dc->target()->bounds().contains(px, py)) return CLR_INVALID;
  return to_colorref(dc->target()->pixel(px, py));
}

// Defines a getter and a setter for one context field. The setter returns the previous value. A
// dead handle yields type{}, which for a colour is 0 and can't be told from black.
#define DC_FIELD(getter, setter, type, field) \
  type getter(HDC hdc) {                      \
    DeviceContext* dc = dc_from_handle(hdc);  \
    return dc ? dc->field : type{};           \
  }                                           \
  type setter(HDC hdc, type value) {          \
    DeviceContext* dc = dc_from_handle(hdc);  \
    if (!dc) return type{};                   \
    type old = dc->field;                     \
    dc->field = value;                        \
    return old;                               \
  }
DC_FIELD(GetTextColor, SetTextColor, COLORREF, text_color)
DC_FIELD(GetBkColor, SetBkColor, COLORREF, bk_color)
#undef DC_FIELD

int SetBkMode(HDC hdc, int mode) {
  DeviceContext* dc = dc_from_handle(hdc);
  // An unknown mode leaves the context unchanged and returns 0, which is neither of the two valid
  // modes.
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int old = dc->bk_mode;
  dc->bk_mode = mode;
  return old;
}

int GetBkMode(HDC hdc) {
  DeviceContext* dc = dc_from_handle(hdc);
  return dc ? dc->bk_mode : 0;
}

// Judges by how many rectangles are stored, so an area held in several adjoining pieces counts as
// complex even if together they form one rectangle.
static int region_kind(const Region& r) {
  if (r.empty()) return NULLREGION;
  return r.rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = dc_from_handle(hdc);
  if (!dc) return RGN_ERROR;
  dc->intersect_clip(dc->to_surface({left, top, right, bottom}));
  return region_kind(dc->clip());
}

int GetClipBox(HDC hdc, RECT* rect) {
  DeviceContext* dc = dc_from_handle(hdc);
  if (!dc || !rect) return RGN_ERROR;
  Rect b = dc->clip().bounds();
  // The clip is held in surface coordinates, so the mapped origin is subtracted to get logical
  // ones. With the origin at 10, a clip from 10 to 50 is reported as 0 to 40.
  int ox = dc->sx(0), oy = dc->sy(0);
  *rect = {b.left - ox, b.top - oy, b.right - ox, b.bottom - oy};
  return region_kind(dc->clip());
}

int SaveDC(HDC hdc) {
  DeviceContext* dc = dc_from_handle(hdc);
  return dc ? dc->save() : 0;
}

BOOL RestoreDC(HDC hdc, int saved) {
  DeviceContext* dc = dc_from_handle(hdc);
  return dc && dc->restore(saved);
}

BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* old) {
  DeviceContext* dc = dc_from_handle(hdc);
  if (!dc) return FALSE;
  if (old) *old = dc->viewport();
  dc->set_viewport(x, y);
  return TRUE;
}

// Only copies the record. The actual font is looked up when FontObject::font() is first called.
HFONT CreateFontIndirect(const LOGFONT* font) {
  if (!font) return nullptr;
  return adopt(std::make_unique<FontObject>(*font));
}

// With a null buffer it returns the size needed. A buffer that is too small gets nothing and
// yields 0, and so do brushes and pens.
int GetObject(HGDIOBJ object, int size, void* out) {
  GdiObject* o = from_handle(object);
  if (!o) return 0;
  if (o->kind == GdiObject::Kind::kFont) {
    if (!out) return int(sizeof(LOGFONT));
    if (size < int(sizeof(LOGFONT))) return 0;
    std::memcpy(out, &static_cast<FontObject*>(o)->logfont, sizeof(LOGFONT));
    return int(sizeof(LOGFONT));
  }
  if (o->kind == GdiObject::Kind::kBitmap) {
    if (!out) return int(sizeof(BITMAP));
    if (size < int(sizeof(BITMAP))) return 0;
    Surface& s = static_cast<BitmapObject*>(o)->surface;
    BITMAP bm;
    bm.bmWidth = s.width();
    bm.bmHeight = s.height();
    // Surfaces store 32 bits for every pixel, monochrome ones included, so the row size is width *
    // 4 even where bmBitsPixel is 1.
    bm.bmWidthBytes = s.width() * 4;
    bm.bmBitsPixel = s.monochrome() ? 1 : 32;
    bm.bmBits = s.data();
    std::memcpy(out, &bm, sizeof bm);
    return int(sizeof(BITMAP));
  }
  return 0;
}

int GetDeviceCaps(HDC hdc, int index) {
  DeviceContext* dc = dc_from_handle(hdc);
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    // Without a live context or a target the size is reported as 0, while the resolution above is
    // always 96.
    case HORZRES: return dc && dc->target() ? dc->target()->width() : 0;
    case VERTRES: return dc && dc->target() ? dc->target()->height() : 0;
    case BITSPIXEL: return dc && dc->target() && dc->target()->monochrome() ? 1 : 32;
    default: return 0;
  }
}
