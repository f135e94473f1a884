// Watched controls: the control's procedure is replaced by one that offers
// each key press to the watching window first.
#include <unordered_map>

#include "app/window.h"

namespace app {
namespace {

struct Watch {
  WNDPROC original = nullptr;
  HWND watcher = nullptr;  // looked up again at every key: the object may be gone
};

std::unordered_map<HWND, Watch>& watches() {
  static auto* map = new std::unordered_map<HWND, Watch>;
  return *map;
}

}  // namespace

LRESULT watchedControlProcedure(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto it = watches().find(h);
  if (it == watches().end()) return DefWindowProc(h, msg, wp, lp);
  Watch watch = it->second;
  if (msg == WM_DESTROY) watches().erase(it);
  if (msg == WM_KEYDOWN)
    if (Window* w = Window::fromHandle(watch.watcher); w && w->onControlKey(h, UINT(wp))) return 0;
  return CallWindowProc(watch.original, h, msg, wp, lp);
}

void Window::watchKeys(HWND control) {
  if (!control || !IsWindow(control) || watches().count(control)) return;
  auto original = reinterpret_cast<WNDPROC>(GetWindowLong(control, GWL_WNDPROC));
  if (!original) return;
  watches()[control] = Watch{original, handle_};
  SetWindowLong(control, GWL_WNDPROC, reinterpret_cast<std::intptr_t>(&watchedControlProcedure));
}

}  // namespace app
