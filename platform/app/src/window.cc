#include "app/window.h"

#include <unordered_map>

#include "app/painter.h"
#include "platform/win_gdi.h"
#include "platform/win_resources.h"

namespace app {
namespace {

// Objects by window. The window system runs on one thread, so no lock.
std::unordered_map<HWND, Window*>& bound() {
  static auto* map = new std::unordered_map<HWND, Window*>;
  return *map;
}

// The object whose window is being created: its first messages arrive
// before CreateWindowEx returns the handle.
Window* g_creating = nullptr;

// destroyLater posts this with the token as wParam, so that the same number
// arriving from anywhere else destroys nothing.
constexpr UINT kDestroyLater = 0x7FF0;
const WPARAM kDestroyToken = reinterpret_cast<WPARAM>(&g_creating);

}  // namespace

Window::~Window() {
  // The derived parts are gone: the window's last messages go to the default.
  destroyUnbound();
}

void Window::destroyUnbound() {
  if (!handle_) return;
  HWND h = handle_;
  unbind();
  DestroyWindow(h);
}

Window* Window::fromHandle(HWND window) {
  auto it = bound().find(window);
  return it == bound().end() ? nullptr : it->second;
}

void Window::bind(HWND h) {
  handle_ = h;
  bound()[h] = this;
}

void Window::unbind() {
  if (handle_) bound().erase(handle_);
  handle_ = nullptr;
}

LRESULT Window::procedure(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* self = fromHandle(h);
  if (!self && g_creating) {
    self = g_creating;
    g_creating = nullptr;
    self->bind(h);
  }
  if (!self) return DefWindowProc(h, msg, wp, lp);
  return self->handleMessage(msg, wp, lp);
}

bool Window::create(const WindowOptions& o) {
  if (handle_) return false;
  WNDCLASS wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = procedure;
  wc.hbrBackground = o.background ? o.background : GetStockObject(WHITE_BRUSH);
  wc.lpszClassName = o.className.c_str();
  if (!RegisterClass(&wc)) return false;
  bool byDefault = o.rect.left == CW_USEDEFAULT;
  int x = byDefault ? CW_USEDEFAULT : o.rect.left;
  int width = byDefault ? CW_USEDEFAULT : o.rect.right - o.rect.left;
  g_creating = this;
  HWND h = CreateWindowEx(o.exStyle, o.className.c_str(), o.title.c_str(), o.style, x, o.rect.top, width,
                          o.rect.bottom - o.rect.top, o.parent, reinterpret_cast<HMENU>(std::intptr_t(o.controlId)),
                          GetModuleHandle(nullptr), nullptr);
  g_creating = nullptr;
  if (!h) unbind();
  return h != nullptr;
}

void Window::destroy() {
  if (handle_) DestroyWindow(handle_);
}

void Window::destroyLater() { post(kDestroyLater, kDestroyToken, 0); }

LRESULT Window::send(UINT msg, WPARAM wp, LPARAM lp) const { return SendMessage(handle_, msg, wp, lp); }

bool Window::post(UINT msg, WPARAM wp, LPARAM lp) const { return handle_ && PostMessage(handle_, msg, wp, lp); }

bool Window::postCommand(UINT id) const { return post(WM_COMMAND, MAKEWPARAM(int(id), 0), 0); }

void Window::show(bool visible) { ShowWindow(handle_, visible ? SW_SHOW : SW_HIDE); }

bool Window::visible() const { return handle_ && IsWindowVisible(handle_); }

void Window::setFocus() { SetFocus(handle_); }

void Window::invalidate() { InvalidateRect(handle_, nullptr, TRUE); }

void Window::setText(const std::u16string& text) { SetWindowText(handle_, text.c_str()); }

std::u16string Window::text() const {
  std::u16string s(std::size_t(GetWindowTextLength(handle_)) + 1, u'\0');
  s.resize(std::size_t(GetWindowText(handle_, s.data(), int(s.size()))));
  return s;
}

RECT Window::clientRect() const {
  RECT r;
  GetClientRect(handle_, &r);
  return r;
}

void Window::move(const RECT& r) { MoveWindow(handle_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE); }

void Window::setTimer(UINT id, UINT milliseconds) { SetTimer(handle_, id, milliseconds, nullptr); }

void Window::killTimer(UINT id) { KillTimer(handle_, id); }

void Window::onPaint(Painter&) {}

LRESULT Window::defaultProcedure(UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProc(handle_, msg, wp, lp); }

LRESULT Window::handleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  bool handled = false;
  switch (msg) {
    case WM_CREATE: return onCreate() ? 0 : -1;
    case WM_DESTROY:
      onDestroy();
      unbind();
      return 0;
    case WM_COMMAND: handled = onCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp)); break;
    case WM_KEYDOWN: handled = onKey(UINT(wp)); break;
    case WM_KEYUP: handled = onKeyUp(UINT(wp)); break;
    case WM_CHAR: handled = onChar(char16_t(wp)); break;
    case WM_NOTIFY: {
      if (!lp) break;
      if (auto result = onNotify(*reinterpret_cast<const NMHDR*>(lp))) return *result;
      break;
    }
    case WM_PAINT: {
      Painter painter(handle_);
      onPaint(painter);
      return 0;
    }
    case WM_ERASEBKGND: handled = onEraseBackground(reinterpret_cast<HDC>(wp)); break;
    case WM_TIMER: onTimer(UINT(wp)); return 0;
    case WM_SIZE: onSize(LOWORD(std::uintptr_t(lp)), HIWORD(std::uintptr_t(lp))); return 0;
    case WM_SETFOCUS: onSetFocus(reinterpret_cast<HWND>(wp)); return 0;
    case WM_KILLFOCUS: onKillFocus(reinterpret_cast<HWND>(wp)); return 0;
    case WM_HOTKEY: handled = onHotKey(HIWORD(std::uintptr_t(lp)), (LOWORD(std::uintptr_t(lp)) & 0x1000) != 0); break;
    case WM_COPYDATA:
      if (!lp) break;
      return onCopyData(reinterpret_cast<HWND>(wp), *reinterpret_cast<const COPYDATASTRUCT*>(lp)) ? TRUE : FALSE;
    case WM_CLOSE: handled = onClose(); break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEWHEEL: handled = onMouse(msg, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, wp); break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      if (HBRUSH brush = onControlColor(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)))
        return reinterpret_cast<LRESULT>(brush);
      break;
    case kDestroyLater:
      if (wp != kDestroyToken) break;
      destroy();
      return 0;
    default:
      if (auto result = onMessage(msg, wp, lp)) return *result;
      break;
  }
  return handled ? 0 : defaultProcedure(msg, wp, lp);
}

}  // namespace app
