// The drawing functions: thin wrappers over DeviceContext, Surface and Font.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "bmp_image.h"
#include "device_context.h"
#include "gdi_objects.h"
#include "platform/win_gdi.h"
#include "text_layout.h"

using namespace platform::gui;

namespace {

// The gate for calls that touch pixels: it rejects unknown handles as well as contexts that have
// no target. Calls that only read or change state use dc_from_handle directly.
DeviceContext* live(HDC hdc) {
  DeviceContext* dc = dc_from_handle(hdc);
  return dc && dc->target() ? dc : nullptr;
}

HGDIOBJ make_stock(std::unique_ptr<GdiObject> o) {
  // The flag has to be set while o is still owned here, because adopt takes the object over.
  o->stock = true;
  return adopt(std::move(o));
}


}  // namespace

HGDIOBJ GetStockObject(int which) {
  // Built once, on the first call, so later calls return the same handles. Slots that are not
  // filled stay null and are returned as such; a new constant must be below 14 to fit the table.
  static const std::vector<HGDIOBJ> stock = [] {
    std::vector<HGDIOBJ> s(14, nullptr);
    s[WHITE_BRUSH] = make_stock(std::make_unique<BrushObject>(RGB(255, 255, 255), false));
    s[LTGRAY_BRUSH] = make_stock(std::make_unique<BrushObject>(RGB(192, 192, 192), false));
    s[GRAY_BRUSH] = make_stock(std::make_unique<BrushObject>(RGB(128, 128, 128), false));
    s[DKGRAY_BRUSH] = make_stock(std::make_unique<BrushObject>(RGB(64, 64, 64), false));
    s[BLACK_BRUSH] = make_stock(std::make_unique<BrushObject>(RGB(0, 0, 0), false));
    // The null flag, not the colour 0, is what makes FillRect and Rectangle skip painting.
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
    // An index without a case of its own gets light gray, so callers receive a usable colour and
    // no error.
    default: return RGB(192, 192, 192);
  }
}

HBRUSH GetSysColorBrush(int index) {
  static std::vector<HBRUSH> brushes(32, nullptr);
  if (index < 0 || index >= 32) return nullptr;
  HBRUSH& b = brushes[std::size_t(index)];
  // Brushes are made on first use and cached, so asking again for the same index yields the same
  // handle. An index outside 0..31 gets null, although GetSysColor would still give it a colour.
  if (!b) b = make_stock(std::make_unique<BrushObject>(GetSysColor(index), false));
  return b;
}

HDC CreateCompatibleDC(HDC) { return adopt_dc(std::make_unique<DeviceContext>()); }

BOOL DeleteDC(HDC hdc) {
  DeviceContext* dc = dc_from_handle(hdc);
  // A context that belongs to a window is refused here; only the others are destroyed.
  if (!dc || dc->window()) return FALSE;
  return destroy_dc(hdc);
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  DeviceContext* dc = dc_from_handle(hdc);
  return dc ? dc->select(object) : nullptr;
}

BOOL DeleteObject(HGDIOBJ object) { return destroy(object); }

HBRUSH CreateSolidBrush(COLORREF color) {
  // The mask keeps the three colour bytes and clears the top one.
  return adopt(std::make_unique<BrushObject>(color & 0xFFFFFF, false));
}

HPEN CreatePen(int style, int width, COLORREF color) {
  // A width of 0 or less becomes 1, so that plot_pen has at least one pixel to fill.
  return adopt(std::make_unique<PenObject>(style, std::max(width, 1), color & 0xFFFFFF));
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = live(hdc);
  auto* b = object_as<BrushObject>(brush, GdiObject::Kind::kBrush);
  if (!dc || !rect || !b) return 0;
  // A null brush paints nothing yet counts as success, which lets FrameRect carry on through all
  // its sides.
  if (!b->null) dc->target()->fill(dc->clip(), dc->to_surface(*rect), to_pixel(b->color));
  return 1;
}

int FrameRect(HDC hdc, const RECT* r, HBRUSH brush) {
  if (!r) return 0;
  // Four one-pixel strips inside the rectangle, whose right and bottom are exclusive: for 0, 0,
  // 10, 5 they lie at y = 0, y = 4, x = 0 and x = 9. The corners are filled twice, which changes
  // nothing with a solid colour.
  RECT sides[4] = {{r->left, r->top, r->right, r->top + 1},
                   {r->left, r->bottom - 1, r->right, r->bottom},
                   {r->left, r->top, r->left + 1, r->bottom},
                   {r->right - 1, r->top, r->right, r->bottom}};
  for (const RECT& s : sides)
    if (!FillRect(hdc, &s, brush)) return 0;
  return 1;
}

namespace {

void plot_pen(DeviceContext& dc, int x, int y) {
  PenObject& pen = dc.pen();
  int w = pen.width;
  // The pen is a square around the point: width 3 at 10 covers 9 to 11. An even width puts its
  // spare pixel to the right and below, so width 2 covers 10 and 11. The width is in surface
  // pixels.
  Rect r{dc.sx(x) - (w - 1) / 2, dc.sy(y) - (w - 1) / 2, 0, 0};
  r.right = r.left + w;
  r.bottom = r.top + w;
  dc.target()->fill(dc.clip(), r, to_pixel(pen.color));
}

// Bresenham from (x0, y0) towards (x1, y1), the end point left out.
void draw_line(DeviceContext& dc, int x0, int y0, int x1, int y1) {
  if (dc.pen().style == PS_NULL) return;
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int stepx = x0 < x1 ? 1 : -1, stepy = y0 < y1 ? 1 : -1;
  // dy is held negative, so err is the sum of both distances and its sign tells which axis lags
  // behind.
  int err = dx + dy;
  int n = 0;
  while (!(x0 == x1 && y0 == y1)) {
    // Dashes are four steps drawn, four left out. n starts at 0 in each call, so every segment of
    // a Polyline begins a new dash.
    bool dash_gap = dc.pen().style == PS_DASH && (n / 4) % 2 == 1;
    if (!dash_gap) plot_pen(dc, x0, y0);
    ++n;
    // Both tests use the value from before either update, so one pass can step in x and y
    // together. From (0, 0) to (3, 1), err starts at 2 and the points plotted are (0, 0), (1, 0)
    // and (2, 1).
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
  // Stored in the caller's coordinates; the conversion to the surface happens in plot_pen, when a
  // line is drawn.
  dc->position = {x, y};
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  DeviceContext* dc = live(hdc);
  if (!dc) return FALSE;
  draw_line(*dc, dc->position.x, dc->position.y, x, y);
  // The position moves to the end point although that pixel was left out; the next LineTo starts
  // by plotting it, so joints are drawn once.
  dc->position = {x, y};
  return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
  if (!points || count < 2) return FALSE;
  // The result can be ignored, since LineTo fails on the same bad handle. Afterwards the position
  // is the last point, whose own pixel is not plotted.
  MoveToEx(hdc, points[0].x, points[0].y, nullptr);
  for (int i = 1; i < count; ++i)
    if (!LineTo(hdc, points[i].x, points[i].y)) return FALSE;
  return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = live(hdc);
  if (!dc) return FALSE;
  BrushObject& b = dc->brush();
  if (!b.null)
    dc->target()->fill(dc->clip(), dc->to_surface({left, top, right, bottom}), to_pixel(b.color));
  // The outline comes after the fill so that it stays on top. It runs along right - 1 and bottom -
  // 1, the last column and row inside the rectangle.
  if (dc->pen().style != PS_NULL) {
    POINT pts[5] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}};
    // Polyline moves the current position, which this call has to leave as it found it.
    POINT saved = dc->position;
    Polyline(hdc, pts, 5);
    // For a 1 x 1 rectangle all five points coincide and no segment plots anything; this call
    // supplies the single pixel.
    plot_pen(*dc, left, top);
    dc->position = saved;
  }
  return TRUE;
}

BOOL DrawFocusRect(HDC hdc, const RECT* r) {
  DeviceContext* dc = live(hdc);
  if (!dc || !r) return FALSE;
  Rect s = dc->to_surface(*r);
  // Every other pixel of the border, inverted.
  for (int x = s.left; x < s.right; ++x) {
    // Parity counts from the left edge, not from surface column 0, so the pattern moves along with
    // the rectangle.
    if ((x - s.left) % 2) continue;
    dc->target()->invert(dc->clip(), {x, s.top, x + 1, s.top + 1});
    // In a rectangle one row high, top and bottom are the same row, and a second inversion would
    // undo the first.
    if (s.bottom - 1 > s.top) dc->target()->invert(dc->clip(), {x, s.bottom - 1, x + 1, s.bottom});
  }
  // The rows at top and bottom already include the corners, so the sides begin two below the top
  // and stop before the last row. A 5 x 5 rectangle gets only y = 2 here.
  for (int y = s.top + 2; y < s.bottom - 1; y += 2) {
    dc->target()->invert(dc->clip(), {s.left, y, s.left + 1, y + 1});
    // The same guard for a rectangle one column wide.
    if (s.right - 1 > s.left) dc->target()->invert(dc->clip(), {s.right - 1, y, s.right, y + 1});
  }
  return TRUE;
}

BOOL InvertRect(HDC hdc, const RECT* r) {
  DeviceContext* dc = live(hdc);
  if (!dc || !r) return FALSE;
  dc->target()->invert(dc->clip(), dc->to_surface(*r));
  return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  DeviceContext* dc = live(hdc);
  if (!dc) return CLR_INVALID;
  dc->target()->put(dc->clip(), dc->sx(x), dc->sy(y), to_pixel(color));
  // Returns the requested colour without its top byte, even when the clip kept the pixel from
  // being written.
  return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  DeviceContext* dc = live(hdc);
  if (!dc) return CLR_INVALID;
  int px = dc->sx(x), py = dc->sy(y);
  // Surface::pixel does not check its arguments, so this test has to come first. It looks at the
  // surface bounds and not at the clip, so pixels outside the clip can still be read.
  if (!dc->target()->bounds().contains(px, py)) return CLR_INVALID;
  return to_colorref(dc->target()->pixel(px, py));
}

// Defines a getter and a setter for one context field. The setter returns the previous value so
// that callers can put it back later. A bad handle gives type{}, which for a colour is 0, the same
// as black.
#define DC_FIELD(getter, setter, type, field)              \
  type getter(HDC hdc) {                                   \
    DeviceContext* dc = dc_from_handle(hdc);               \
    return dc ? dc->field : type{};                        \
  }                                                        \
  type setter(HDC hdc, type value) {                       \
    DeviceContext* dc = dc_from_handle(hdc);               \
    if (!dc) return type{};                                \
    type old = dc->field;                                  \
    dc->field = value;                                     \
    return old;                                            \
  }
DC_FIELD(GetTextColor, SetTextColor, COLORREF, text_color)
DC_FIELD(GetBkColor, SetBkColor, COLORREF, bk_color)
#undef DC_FIELD

int SetBkMode(HDC hdc, int mode) {
  DeviceContext* dc = dc_from_handle(hdc);
  // 0 reports failure, and a refused mode leaves the current one in place.
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int old = dc->bk_mode;
  dc->bk_mode = mode;
  return old;
}

int GetBkMode(HDC hdc) {
  DeviceContext* dc = dc_from_handle(hdc);
  return dc ? dc->bk_mode : 0;
}

static int region_kind(const Region& r) {
  if (r.empty()) return NULLREGION;
  // Judged by the number of stored pieces, so an area held as two rectangles counts as complex
  // even if together they form one.
  return r.rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = dc_from_handle(hdc);
  if (!dc) return RGN_ERROR;
  // The rectangle is converted with the viewport in force now. The clip can only shrink through
  // this call; the returned kind describes what is left of it.
  dc->intersect_clip(dc->to_surface({left, top, right, bottom}));
  return region_kind(dc->clip());
}

int GetClipBox(HDC hdc, RECT* rect) {
  DeviceContext* dc = dc_from_handle(hdc);
  if (!dc || !rect) return RGN_ERROR;
  Rect b = dc->clip().bounds();
  // sx(0) and sy(0) give the surface position of the caller's origin; subtracting them reverses
  // the translation. With the origin at 10, a clip from 10 to 50 is reported as 0 to 40.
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
  // Read before set_viewport replaces it.
  if (old) *old = dc->viewport();
  dc->set_viewport(x, y);
  return TRUE;
}

HFONT CreateFontIndirect(const LOGFONT* font) {
  if (!font) return nullptr;
  return adopt(std::make_unique<FontObject>(*font));
}

int GetObject(HGDIOBJ object, int size, void* out) {
  GdiObject* o = from_handle(object);
  if (!o) return 0;
  if (o->kind == GdiObject::Kind::kFont) {
    // A null out asks for the size needed. A buffer that is too small gets 0 and is not written
    // to.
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
    // Pixels are stored as 32-bit values, so a row of 3 takes 12 bytes.
    bm.bmWidthBytes = s.width() * 4;
    bm.bmBitsPixel = s.monochrome() ? 1 : 32;
    // Points into the pixel vector owned by the bitmap, so it is valid only until the bitmap is
    // destroyed or its surface is resized or replaced.
    bm.bmBits = s.data();
    std::memcpy(out, &bm, sizeof bm);
    return int(sizeof(BITMAP));
  }
  return 0;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
  DeviceContext* dc = dc_from_handle(hdc);
  if (!dc || !tm) return FALSE;
  Font& f = dc->font().font();
  const LOGFONT& lf = dc->font().logfont;
  *tm = {};
  tm->tmHeight = f.height();
  tm->tmAscent = f.ascent();
  tm->tmDescent = f.descent();
  tm->tmAveCharWidth = f.average_width();
  tm->tmMaxCharWidth = std::max(f.advance(U'W'), f.advance(U'\u4e2d'));
  // A weight of 0 in the LOGFONT means no preference and is reported as FW_NORMAL.
  tm->tmWeight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
  tm->tmItalic = lf.lfItalic;
  tm->tmUnderlined = lf.lfUnderline;
  tm->tmCharSet = lf.lfCharSet;
  return TRUE;
}

BOOL GetTextExtentPoint32(HDC hdc, const WCHAR* text, int count, SIZE* size) {
  DeviceContext* dc = dc_from_handle(hdc);
  // size is required here, whereas GetTextExtentExPoint treats each of its outputs as optional.
  if (!dc || !size || count < 0 || (count > 0 && !text)) return FALSE;
  Font& f = dc->font().font();
  *size = {text_width(f, Font::decode(text, std::size_t(count))), f.height()};
  return TRUE;
}

BOOL GetTextExtentExPoint(HDC hdc, const WCHAR* text, int count, int maxExtent, int* fit, int* dx,
                          SIZE* size) {
  DeviceContext* dc = dc_from_handle(hdc);
  if (!dc || count < 0 || (count > 0 && !text)) return FALSE;
  Font& f = dc->font().font();
  int x = 0, fitted = 0;
  bool fitting = true;
  for (int i = 0; i < count; ++i) {
    char32_t c = text[i];
    // The bound on i + 1 keeps the read of the second half inside the text.
    bool pair = c >= 0xD800 && c < 0xDC00 && i + 1 < count;
    if (pair) c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
    x += f.advance(c);
    if (dx) dx[i] = x;
    if (pair) {
      // Skips the second half, so that it is not measured again and fitted counts both units of
      // the pair.
      ++i;
      if (dx) dx[i] = x;
    }
    // The loop does not stop at the first character that overflows, because dx and size cover the
    // whole text.
    if (fitting && x <= maxExtent) fitted = i + 1;
    else fitting = false;
  }
  if (fit) *fit = fitted;
  if (size) *size = {x, f.height()};
  return TRUE;
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, const WCHAR* text, UINT count,
                const int* dx) {
  DeviceContext* dc = live(hdc);
  if (!dc || (count > 0 && !text)) return FALSE;
  Font& f = dc->font().font();
  std::u32string chars = Font::decode(text, count);
  Region clip = dc->clip();
  // Narrows a copy, so the context's own clip is unchanged after the call.
  if ((options & ETO_CLIPPED) && rect) clip.intersect(dc->to_surface(*rect));
  // The background uses the summed natural advances, also when dx places the characters
  // differently.
  int width = text_width(f, chars);
  if ((options & ETO_OPAQUE) && rect)
    dc->target()->fill(dc->clip(), dc->to_surface(*rect), to_pixel(dc->bk_color));
  else if (dc->bk_mode == OPAQUE)
    dc->target()->fill(clip, {dc->sx(x), dc->sy(y), dc->sx(x + width), dc->sy(y + f.height())},
                       to_pixel(dc->bk_color));
  if (dx) {
    // Explicit advances: each character at its own position.
    int pen = x;
    for (UINT i = 0; i < count; ++i) {
      f.draw(*dc->target(), clip, dc->sx(pen), dc->sy(y), std::u32string(1, char32_t(text[i])),
             to_pixel(dc->text_color));
      // The pen advances in the caller's units, and sx is applied afresh to each position.
      pen += dx[i];
    }
    return TRUE;
  }
  f.draw(*dc->target(), clip, dc->sx(x), dc->sy(y), chars, to_pixel(dc->text_color));
  return TRUE;
}

BOOL TextOut(HDC hdc, int x, int y, const WCHAR* text, int count) {
  if (count < 0) return FALSE;
  return ExtTextOut(hdc, x, y, 0, nullptr, text, UINT(count), nullptr);
}

int DrawText(HDC hdc, const WCHAR* text, int count, RECT* rect, UINT format) {
  DeviceContext* dc = dc_from_handle(hdc);
  if (!dc || !rect || !text) return 0;
  std::size_t n = count < 0 ? std::char_traits<char16_t>::length(text) : std::size_t(count);
  Font& f = dc->font().font();
  // Lines are laid out before the format is split into measuring and drawing, so both see the same
  // breaks for the same rectangle width.
  std::vector<TextLine> lines = layout_text(f, Font::decode(text, n), rect->right - rect->left, format);
  int line_height = f.height();
  int total = line_height * int(lines.size());
  if (format & DT_CALCRECT) {
    // Starts at 0, so a layout of empty lines shrinks the rectangle to no width.
    int widest = 0;
    for (const TextLine& l : lines) widest = std::max(widest, l.width);
    rect->right = rect->left + widest;
    rect->bottom = rect->top + total;
    return total;
  }
  if (!dc->target()) return 0;
  int y = rect->top;
  if (format & DT_SINGLELINE) {
    // DT_VCENTER wins if both flags are set; text taller than the rectangle gets a y above its
    // top.
    if (format & DT_VCENTER) y = rect->top + (rect->bottom - rect->top - line_height) / 2;
    else if (format & DT_BOTTOM) y = rect->bottom - line_height;
  }
  Region clip = dc->clip();
  if (!(format & DT_NOCLIP)) clip.intersect(dc->to_surface(*rect));
  for (const TextLine& l : lines) {
    int x = rect->left;
    // Each line is aligned by its own width: a line of 40 in a rectangle from 0 to 100 starts at
    // 30 when centred and at 60 when right-aligned.
    if (format & DT_CENTER) x = rect->left + (rect->right - rect->left - l.width) / 2;
    else if (format & DT_RIGHT) x = rect->right - l.width;
    // Only the strip behind the line itself is filled, not the full width of the rectangle.
    if (dc->bk_mode == OPAQUE)
      dc->target()->fill(clip, {dc->sx(x), dc->sy(y), dc->sx(x + l.width), dc->sy(y + line_height)},
                         to_pixel(dc->bk_color));
    f.draw(*dc->target(), clip, dc->sx(x), dc->sy(y), l.text, to_pixel(dc->text_color));
    y += line_height;
  }
  return total;
}

int GetDeviceCaps(HDC hdc, int index) {
  DeviceContext* dc = dc_from_handle(hdc);
  switch (index) {
    case LOGPIXELSX:
    // The resolution is a constant and does not need a valid handle. Sizes, in contrast, are 0
    // without a target, and the colour depth falls back to 32.
    case LOGPIXELSY: return 96;
    case HORZRES: return dc && dc->target() ? dc->target()->width() : 0;
    case VERTRES: return dc && dc->target() ? dc->target()->height() : 0;
    case BITSPIXEL: return dc && dc->target() && dc->target()->monochrome() ? 1 : 32;
    default: return 0;
  }
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  // The limit of 8192 per side caps the pixels at 8192 * 8192 * 4 bytes, which is 256 MiB.
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return nullptr;
  auto b = std::make_unique<BitmapObject>(width, height, false);
  return adopt(std::move(b));
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits, const void* data) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192 || planes != 1) return nullptr;
  if (bits != 1 && bits != 32) return nullptr;
  auto b = std::make_unique<BitmapObject>(width, height, bits == 1);
  if (data) {
    const auto* src = static_cast<const std::uint8_t*>(data);
    // Rows are padded to 16 bits, as on the device.
    std::size_t stride = bits == 1 ? ((std::size_t(width) + 15) / 16) * 2 : std::size_t(width) * 4;
    // data has to hold stride * height bytes. A monochrome row 17 pixels wide takes (17 + 15) / 16
    // = 2 words, so 4 bytes.
    for (int y = 0; y < height; ++y) {
      // In 1-bit rows the leftmost pixel is the high bit, and a set bit becomes white. In 32-bit
      // rows the bytes are blue, green, red, and the fourth is dropped.
      const std::uint8_t* row = src + stride * std::size_t(y);
      for (int x = 0; x < width; ++x)
        b->surface.row(y)[x] = bits == 1 ? (((row[x / 8] >> (7 - x % 8)) & 1) ? 0xFFFFFF : 0)
                                         : (std::uint32_t(row[4 * x + 2]) << 16 |
                                            std::uint32_t(row[4 * x + 1]) << 8 | row[4 * x]);
    }
  }
  return adopt(std::move(b));
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT, void** bits, void*, DWORD) {
  if (!info) return nullptr;
  int w = info->bmiHeader.biWidth, h = std::abs(info->bmiHeader.biHeight);
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
  auto b = std::make_unique<BitmapObject>(w, h, false);
  // Hands out the surface's own pixel memory, so what the caller writes there is seen by later
  // blits without a copy. The pointer lasts no longer than the bitmap's pixel storage.
  if (bits) *bits = b->surface.data();
  return adopt(std::move(b));
}

HBITMAP CreateBitmapFromFileImage(const void* data, std::size_t size) {
  if (!data) return nullptr;
  BmpResult r = read_bmp_file(static_cast<const std::uint8_t*>(data), size);
  if (!r.surface) return nullptr;
  // The 1 x 1 surface is only a placeholder; the decoded one is moved over it on the next line.
  auto b = std::make_unique<BitmapObject>(1, 1, r.surface->monochrome());
  b->surface = std::move(*r.surface);
  return adopt(std::move(b));
}

HBITMAP LoadBitmapFile(const char* hostPath) {
  if (!hostPath) return nullptr;
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return nullptr;
  // The whole file is read into memory first, since the decoder works on a buffer and its size.
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return CreateBitmapFromFileImage(bytes.data(), bytes.size());
}

namespace {

std::uint32_t apply_rop(DWORD rop, std::uint32_t d, std::uint32_t s, std::uint32_t pattern) {
  switch (rop) {
    case SRCCOPY: return s;
    case SRCPAINT: return d | s;
    case SRCAND: return d & s;
    case SRCINVERT: return d ^ s;
    // Inverting also sets the unused top byte, which the mask clears again: blue 0x0000FF becomes
    // 0xFFFF00.
    case NOTSRCCOPY: return ~s & 0xFFFFFF;
    case DSTINVERT: return ~d & 0xFFFFFF;
    case PATCOPY: return pattern;
    case BLACKNESS: return 0;
    case WHITENESS: return 0xFFFFFF;
    default: return s;
  }
}

bool uses_source(DWORD rop) {
  // Has to agree with apply_rop: a code unknown there returns the source, so it must count as
  // using one here. A new pattern or constant operation needs an entry in both.
  return rop != DSTINVERT && rop != PATCOPY && rop != BLACKNESS && rop != WHITENESS;
}

// A source pixel as the destination sees it: monochrome sources take the
// destination's colours, colour sources drawn into monochrome compare with
// the source's background colour.
std::uint32_t convert(std::uint32_t s, const Surface& src, const DeviceContext& src_dc,
                      const DeviceContext& dst_dc) {
  // A 0 source pixel takes the text colour and a set one the background colour, both from the
  // destination context.
  if (src.monochrome() && !dst_dc.target()->monochrome())
    return s ? to_pixel(dst_dc.bk_color) : to_pixel(dst_dc.text_color);
  // Only an exact match with the background turns white; a nearly equal colour becomes black.
  if (!src.monochrome() && dst_dc.target()->monochrome())
    return s == to_pixel(src_dc.bk_color) ? 0xFFFFFF : 0;
  return s;
}

BOOL blit(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop,
          const COLORREF* transparent) {
  DeviceContext* d = live(dst);
  // Zero and negative sizes are refused, so there is no mirroring, and the divisions by w and h
  // below cannot divide by zero.
  if (!d || w <= 0 || h <= 0) return FALSE;
  DeviceContext* s = nullptr;
  if (uses_source(rop)) {
    s = live(src);
    if (!s || sw <= 0 || sh <= 0) return FALSE;
  }
  // Copy the source rectangle first: source and destination may overlap.
  std::vector<std::uint32_t> source;
  if (s) {
    // Positions that fall outside the source surface keep the 0 given here and so read as black.
    source.resize(std::size_t(sw) * std::size_t(sh), 0);
    Surface& ss = *s->target();
    for (int j = 0; j < sh; ++j)
      for (int i = 0; i < sw; ++i) {
        int px = s->sx(sx + i), py = s->sy(sy + j);
        if (ss.bounds().contains(px, py)) source[std::size_t(j) * std::size_t(sw) + std::size_t(i)] = ss.pixel(px, py);
      }
  }
  Surface& ds = *d->target();
  std::uint32_t pattern = to_pixel(d->brush().color);
  // Rows are written without further checks, so the target is cut to the surface before the loops
  // start.
  Rect target = Rect{d->sx(x), d->sy(y), d->sx(x + w), d->sy(y + h)}.intersect(ds.bounds());
  // The clip rectangles are disjoint, so no pixel is visited twice. Operations that read the
  // destination, such as SRCINVERT, depend on that.
  for (const Rect& c : d->clip().rects()) {
    Rect i = c.intersect(target);
    for (int py = i.top; py < i.bottom; ++py)
      for (int px = i.left; px < i.right; ++px) {
        std::uint32_t sp = 0;
        if (s) {
          // Nearest-pixel scaling: 2 source columns on 4 target columns give u = 0, 0, 1, 1. The
          // offset is taken from the unclipped origin, so clipping does not shift the image, and
          // it is below w, so u stays below sw. The 64-bit product avoids overflow.
          int u = int((long long)(px - d->sx(x)) * sw / w), v = int((long long)(py - d->sy(y)) * sh / h);
          sp = source[std::size_t(v) * std::size_t(sw) + std::size_t(u)];
          // Compared before convert, so the key is matched against the source's own colours; a
          // match leaves the destination pixel alone.
          if (transparent && sp == to_pixel(*transparent)) continue;
          sp = convert(sp, *s->target(), *s, *d);
        }
        std::uint32_t out = apply_rop(rop, ds.row(py)[px], sp, pattern);
        // Keeps a monochrome surface to its two values: any result other than 0 becomes white.
        if (ds.monochrome()) out = out ? 0xFFFFFF : 0;
        ds.row(py)[px] = out;
      }
  }
  return TRUE;
}

}  // namespace

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop) {
  // Equal source and target sizes make the scaling map each pixel to itself.
  return blit(dst, x, y, w, h, src, sx, sy, w, h, rop, nullptr);
}

BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop) {
  return blit(dst, x, y, w, h, src, sx, sy, sw, sh, rop, nullptr);
}

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
  // There is no source to read, so operations that need one are refused. For the rest blit ignores
  // the null handle and the zero source sizes.
  if (uses_source(rop)) return FALSE;
  return blit(hdc, x, y, w, h, nullptr, 0, 0, 0, 0, rop, nullptr);
}

BOOL TransparentImage(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh,
                      COLORREF transparent) {
  // The key is passed by address, where null means that there is none, so black can be a key too.
  return blit(dst, x, y, w, h, src, sx, sy, sw, sh, SRCCOPY, &transparent);
}
