/*
 * Draws text by a round trip: the whole canvas is copied into a 32-bit bitmap, the window system
 * draws over it, and the result is copied back. Glyph edges thus blend with the picture already
 * there, so text must come after whatever it lies on. Measuring builds its font the same way as
 * drawing, so widths match.
 */
#include "text_on_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/win_gdi.h"

namespace artgen {

namespace {

HFONT createFont(const TextStyle& style) {
  LOGFONT font;
  // A negative height asks for the height of the characters; a positive one would mean the cell,
  // internal leading included.
  font.lfHeight = -style.pixelHeight;
  font.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = CHINESEBIG5_CHARSET;
  std::size_t length = std::min(style.face.size(), std::size_t(LF_FACESIZE - 1));
  std::copy_n(style.face.begin(), length, font.lfFaceName);
  return CreateFontIndirect(&font);
}

// A COLORREF keeps red in its low byte, so 0xFF0000 becomes 0x0000FF.
COLORREF toColorRef(uint32_t rgb) { return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

}  // namespace

void drawText(Canvas& canvas, const std::u16string& text, Box box, const TextStyle& style, unsigned format) {
  BITMAPINFO info;
  info.bmiHeader.biWidth = canvas.width();
  // A negative height makes the bitmap's rows run top-down like the canvas's. With 32-bit pixels
  // there is no row padding either, so one memcpy each way is enough.
  info.bmiHeader.biHeight = -canvas.height();
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, 0, &bits, nullptr, 0);
  std::vector<uint32_t> pixels = canvas.pixels();
  std::memcpy(bits, pixels.data(), pixels.size() * sizeof(uint32_t));
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HFONT font = createFont(style);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, toColorRef(style.colour));
  RECT rect{LONG(std::lround(box.left)), LONG(std::lround(box.top)), LONG(std::lround(box.right)),
            LONG(std::lround(box.bottom))};
  DrawText(dc, text.c_str(), int(text.size()), &rect, format);
  std::memcpy(pixels.data(), bits, pixels.size() * sizeof(uint32_t));
  canvas.setPixels(pixels);
  // The old objects go back in first, because a bitmap or font must not be deleted while a device
  // context has it selected.
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(font);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

int textWidth(const std::u16string& text, const TextStyle& style) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = createFont(style);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32(dc, text.c_str(), int(text.size()), &size);
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
  return int(size.cx);
}

}  // namespace artgen
