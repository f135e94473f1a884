// Scoped drawing for the controls' paint handlers: the painting context
// lives only as long as the handler, and each object selected into it is
// put back when its guard ends.
#pragma once

#include "platform/win_gdi.h"
#include "platform/win_user.h"

namespace platform::gui {

// BeginPaint in the constructor, EndPaint in the destructor.
class ScopedPaint {
 public:
  explicit ScopedPaint(HWND h) : window_(h), dc_(BeginPaint(h, &ps_)) {}
  ~ScopedPaint() { EndPaint(window_, &ps_); }
  ScopedPaint(const ScopedPaint&) = delete;
  ScopedPaint& operator=(const ScopedPaint&) = delete;
  HDC dc() const { return dc_; }
  const RECT& invalid() const { return ps_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT ps_;
  HDC dc_;
};

// Selects an object into a context and restores the previous one.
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

}  // namespace platform::gui
