// What a window does with a message its procedure leaves to the system.
#include "platform/win_gdi.h"
#include "platform/win_user.h"
#include "window_system.h"

using namespace platform::gui;

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowSystem& ws = WindowSystem::instance();
  Window* w = ws.get(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      HBRUSH brush = w->cls->wc.hbrBackground;
      if (!brush) return 0;
      RECT r{0, 0, w->width(), w->height()};
      FillRect(reinterpret_cast<HDC>(wParam), &r, brush);
      return 1;
    }
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SETTEXT: {
      const auto* text = reinterpret_cast<const WCHAR*>(lParam);
      w->text = text ? text : u"";
      ws.invalidate(w, nullptr, true);
      return 1;
    }
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<WCHAR*>(lParam);
      int max = int(wParam);
      if (!buffer || max <= 0) return 0;
      int n = std::min(int(w->text.size()), max - 1);
      std::copy_n(w->text.data(), n, buffer);
      buffer[n] = 0;
      return n;
    }
    case WM_GETTEXTLENGTH: return LRESULT(w->text.size());
    case WM_SETFONT:
      w->font = reinterpret_cast<HGDIOBJ>(wParam);
      if (lParam) ws.invalidate(w, nullptr, true);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
    case WM_SETCURSOR:
      // The parent may choose first; otherwise the class cursor shows.
      if (w->parent && ws.send(w->parent, msg, wParam, lParam)) return TRUE;
      if (w->cls->wc.hCursor && LOWORD(lParam) == HTCLIENT) {
        ws.set_cursor(w->cls->wc.hCursor);
        return TRUE;
      }
      return FALSE;
    case WM_MOUSEWHEEL:
    case WM_HOTKEY:
      // Unhandled wheel turns and hot keys go up to the parent, as on the device.
      if (w->parent) return ws.send(w->parent, msg, wParam, lParam);
      return 0;
    default: return 0;
  }
}
