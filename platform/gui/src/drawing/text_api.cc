// Text output and measuring: thin wrappers over DeviceContext, Font and the
// line layout.
#include <algorithm>
#include <vector>

#include "device_context.h"
#include "gdi_objects.h"
#include "platform/win_gdi.h"
#include "text_layout.h"

using namespace platform::gui;

// Needs only the selected font, so it does not ask for a drawing target.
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
  // The maximum is estimated from two samples, a wide Latin letter and a CJK character, not from a
  // scan of the font.
  tm->tmMaxCharWidth = std::max(f.advance(U'W'), f.advance(U'\u4e2d'));
  tm->tmWeight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
  tm->tmItalic = lf.lfItalic;
  tm->tmUnderlined = lf.lfUnderline;
  tm->tmCharSet = lf.lfCharSet;
  return TRUE;
}

// Measures the text as one line; line breaks are not interpreted. Null text is accepted when count
// is 0.
BOOL GetTextExtentPoint32(HDC hdc, const WCHAR* text, int count, SIZE* size) {
  DeviceContext* dc = dc_from_handle(hdc);
  if (!dc || !size || count < 0 || (count > 0 && !text)) return FALSE;
  Font& f = dc->font().font();
  *size = {text_width(f, Font::decode(text, std::size_t(count))), f.height()};
  return TRUE;
}

BOOL GetTextExtentExPoint(HDC hdc, const WCHAR* text, int count, int maxExtent, int* fit, int* dx, SIZE* size) {
  DeviceContext* dc = dc_from_handle(hdc);
  if (!dc || count < 0 || (count > 0 && !text)) return FALSE;
  Font& f = dc->font().font();
  int x = 0, fitted = 0;
  bool fitting = true;
  for (int i = 0; i < count; ++i) {
    char32_t c = text[i];
    bool pair = c >= 0xD800 && c < 0xDC00 && i + 1 < count;
    // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high
    // surrogate in last place is measured alone.
    if (pair) c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
    x += f.advance(c);
    if (dx) dx[i] = x;
    if (pair) {
      ++i;
      // Both halves of a pair report the same extent, so dx keeps one entry per UTF-16 unit.
      if (dx) dx[i] = x;
    }
    // Once a character overflows, fitting stays false, so the result is always a prefix. Advances
    // of 10, 10, 10 with maxExtent 25 give 2, while x goes on to 30 for size.
    if (fitting && x <= maxExtent)
      fitted = i + 1;
    else
      fitting = false;
  }
  if (fit) *fit = fitted;
  if (size) *size = {x, f.height()};
  return TRUE;
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, const WCHAR* text, UINT count, const int* dx) {
  DeviceContext* dc = live_dc(hdc);
  if (!dc || (count > 0 && !text)) return FALSE;
  Font& f = dc->font().font();
  std::u32string chars = Font::decode(text, count);
  Region clip = dc->clip();
  if ((options & ETO_CLIPPED) && rect) clip.intersect(dc->to_surface(*rect));
  int width = text_width(f, chars);
  // The opaque rectangle replaces the background behind the text, so at most one of the two fills
  // runs. Either must come before the glyphs, which would otherwise be covered.
  if ((options & ETO_OPAQUE) && rect)
    dc->target()->fill(dc->clip(), dc->to_surface(*rect), to_pixel(dc->bk_color));
  else if (dc->bk_mode == OPAQUE)
    dc->target()->fill(clip, {dc->sx(x), dc->sy(y), dc->sx(x + width), dc->sy(y + f.height())}, to_pixel(dc->bk_color));
  if (dx) {
    // Explicit advances: each character at its own position.
    int pen = x;
    for (UINT i = 0; i < count; ++i) {
      f.draw(*dc->target(), clip, dc->sx(pen), dc->sy(y), std::u32string(1, char32_t(text[i])),
             to_pixel(dc->text_color));
      pen += dx[i];
    }
    return TRUE;
  }
  f.draw(*dc->target(), clip, dc->sx(x), dc->sy(y), chars, to_pixel(dc->text_color));
  return TRUE;
}

BOOL TextOut(HDC hdc, int x, int y, const WCHAR* text, int count) {
  // Checked before the conversion to UINT, where a negative count would turn into a huge one.
  if (count < 0) return FALSE;
  return ExtTextOut(hdc, x, y, 0, nullptr, text, UINT(count), nullptr);
}

int DrawText(HDC hdc, const WCHAR* text, int count, RECT* rect, UINT format) {
  DeviceContext* dc = dc_from_handle(hdc);
  if (!dc || !rect || !text) return 0;
  // A negative count means the text is null-terminated.
  std::size_t n = count < 0 ? std::char_traits<char16_t>::length(text) : std::size_t(count);
  Font& f = dc->font().font();
  std::vector<TextLine> lines = layout_text(f, Font::decode(text, n), rect->right - rect->left, format);
  int line_height = f.height();
  int total = line_height * int(lines.size());
  // Measuring changes only right and bottom, and returns before the target check, so it works on a
  // context without a surface.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const TextLine& l : lines) widest = std::max(widest, l.width);
    rect->right = rect->left + widest;
    rect->bottom = rect->top + total;
    return total;
  }
  if (!dc->target()) return 0;
  int y = rect->top;
  if (format & DT_SINGLELINE) {
    // Vertical alignment applies to single-line text only: height 16 in a rectangle from 0 to 30
    // starts at y = 7.
    if (format & DT_VCENTER)
      y = rect->top + (rect->bottom - rect->top - line_height) / 2;
    else if (format & DT_BOTTOM)
      y = rect->bottom - line_height;
  }
  Region clip = dc->clip();
  // Without DT_NOCLIP, lines running past the rectangle are cut at its edges.
  if (!(format & DT_NOCLIP)) clip.intersect(dc->to_surface(*rect));
  for (const TextLine& l : lines) {
    int x = rect->left;
    if (format & DT_CENTER)
      x = rect->left + (rect->right - rect->left - l.width) / 2;
    else if (format & DT_RIGHT)
      x = rect->right - l.width;
    if (dc->bk_mode == OPAQUE)
      dc->target()->fill(clip, {dc->sx(x), dc->sy(y), dc->sx(x + l.width), dc->sy(y + line_height)},
                         to_pixel(dc->bk_color));
    f.draw(*dc->target(), clip, dc->sx(x), dc->sy(y), l.text, to_pixel(dc->text_color));
    y += line_height;
  }
  return total;
}
