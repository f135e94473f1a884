#include "app/painter.h"

namespace app {

Painter::Painter(HWND window)
    : window_(window), dc_(BeginPaint(window, &ps_)), invalid_(ps_.rcPaint), erase_(ps_.fErase != 0) {}

Painter::Painter(HDC dc, RECT bounds) : dc_(dc), invalid_(bounds) {}

Painter::~Painter() {
  if (window_) EndPaint(window_, &ps_);
}

void Painter::fillRect(const RECT& r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc_, &r, brush);
  DeleteObject(brush);
}

void Painter::frameRect(const RECT& r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FrameRect(dc_, &r, brush);
  DeleteObject(brush);
}

void Painter::line(POINT from, POINT to, COLORREF color) {
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  {
    ScopedSelect select(dc_, pen);
    MoveToEx(dc_, from.x, from.y, nullptr);
    LineTo(dc_, to.x, to.y);
  }
  DeleteObject(pen);
}

void Painter::drawText(std::u16string_view text, RECT r, UINT format, COLORREF color) {
  COLORREF oldColor = SetTextColor(dc_, color);
  int oldMode = SetBkMode(dc_, TRANSPARENT);
  DrawText(dc_, text.data(), int(text.size()), &r, format);
  SetBkMode(dc_, oldMode);
  SetTextColor(dc_, oldColor);
}

void Painter::textOut(int x, int y, std::u16string_view text, COLORREF color) {
  COLORREF oldColor = SetTextColor(dc_, color);
  int oldMode = SetBkMode(dc_, TRANSPARENT);
  TextOut(dc_, x, y, text.data(), int(text.size()));
  SetBkMode(dc_, oldMode);
  SetTextColor(dc_, oldColor);
}

SIZE Painter::textExtent(std::u16string_view text) const {
  SIZE size;
  GetTextExtentPoint32(dc_, text.data(), int(text.size()), &size);
  return size;
}

void Painter::drawBitmap(HBITMAP bitmap, int x, int y) {
  BITMAP info;
  if (!bitmap || !GetObject(bitmap, sizeof info, &info)) return;
  HDC memory = CreateCompatibleDC(dc_);
  {
    ScopedSelect select(memory, bitmap);
    BitBlt(dc_, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  }
  DeleteDC(memory);
}

}  // namespace app
