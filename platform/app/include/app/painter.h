// Drawing inside a paint handler, and objects selected for a scope.
//
// A Painter exists only while a window paints (it calls BeginPaint and
// EndPaint), or borrows a context someone else owns (a memory context in a
// test, an owner-drawn row). Every object selected through it is put back
// when its ScopedSelect ends; the painter owns none of them.
#pragma once

#include <string>
#include <string_view>

#include "platform/win_gdi.h"
#include "platform/win_user.h"

namespace app {

// Selects an object into a context and puts the previous one back.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~ScopedSelect() { SelectObject(dc_, old_); }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

class Painter {
 public:
  // Paints the window's invalid part: BeginPaint now, EndPaint at the end.
  explicit Painter(HWND window);
  // Draws on a context the caller owns; the whole target counts as invalid.
  Painter(HDC dc, RECT bounds);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  HDC dc() const { return dc_; }
  // The part that needs drawing (client coordinates).
  const RECT& invalid() const { return invalid_; }
  // True when the background should be erased first (DefWindowProc did not).
  bool eraseNeeded() const { return erase_; }

  void fillRect(const RECT& r, COLORREF color);
  void frameRect(const RECT& r, COLORREF color);
  void line(POINT from, POINT to, COLORREF color);
  // Text in a transparent background; format is DrawText's DT_ flags.
  void drawText(std::u16string_view text, RECT r, UINT format, COLORREF color);
  void textOut(int x, int y, std::u16string_view text, COLORREF color);
  SIZE textExtent(std::u16string_view text) const;
  // The bitmap's whole image at (x, y).
  void drawBitmap(HBITMAP bitmap, int x, int y);

 private:
  HWND window_ = nullptr;
  PAINTSTRUCT ps_;
  HDC dc_ = nullptr;
  RECT invalid_;
  bool erase_ = false;
};

}  // namespace app
