// Pointer input: which window a pointer message goes to, the WM_SETCURSOR
// before it, the button and key flags it carries, double clicks, and the
// pointer position and key state programs can ask for.
#include <chrono>
#include <cstdlib>

#include "display.h"
#include "platform/win_controls.h"
#include "window_system.h"

namespace platform::gui {
namespace {

constexpr std::uint32_t kDoubleClickMs = 500;  // GetDoubleClickTime() below
constexpr int kDoubleClickSlop = 2;            // pixels either way, as a 4-pixel box

WPARAM button_of(UINT msg) {
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: return MK_LBUTTON;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return MK_RBUTTON;
    default: return 0;
  }
}

bool is_press(UINT msg) { return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_LBUTTONDBLCLK; }

}  // namespace

// A static control that does not ask for clicks (SS_NOTIFY) lets the mouse
// through to what is below it, as on the device: a picture on a dialog
// leaves its clicks and moves to the dialog.
static bool transparent_to_mouse(const Window& w) { return w.cls->name == WC_STATIC && !(w.style & SS_NOTIFY); }

Window* WindowSystem::pointer_target(Window* top, int x, int y) const {
  if (capture_) return capture_;
  // The deepest visible child under the point.
  Window* target = top;
  bool descended = true;
  while (descended) {
    descended = false;
    for (auto it = target->children.rbegin(); it != target->children.rend(); ++it) {
      Rect r = rect_in_top(*it);
      if ((*it)->visible_flag() && r.contains(x, y) && !transparent_to_mouse(**it)) {
        target = *it;
        descended = true;
        break;
      }
    }
  }
  return target;
}

static std::uint32_t realMilliseconds() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

UINT WindowSystem::double_click_of(Window* target, UINT msg, int x, int y) {
  if (msg != WM_LBUTTONDOWN) return msg;
  // A double click is a person's timing, so it is measured in real time even
  // when the device's clock runs faster (WORDSEEK_TIME_SCALE, for tests).
  const std::uint32_t now = realMilliseconds();
  const bool second = pointer_.press_window == target->handle && now - pointer_.press_tick <= kDoubleClickMs &&
                      std::abs(x - pointer_.press_x) <= kDoubleClickSlop &&
                      std::abs(y - pointer_.press_y) <= kDoubleClickSlop;
  if (second && (target->cls->wc.style & CS_DBLCLKS)) {
    pointer_.press_window = nullptr;  // a third press starts afresh
    return WM_LBUTTONDBLCLK;
  }
  pointer_.press_window = target->handle;
  pointer_.press_tick = now;
  pointer_.press_x = x;
  pointer_.press_y = y;
  return msg;
}

void WindowSystem::mouse(Window* top, UINT msg, int x, int y) {
  const int screen_x = top->rect.left + x, screen_y = top->rect.top + y;
  pointer_.x = screen_x;
  pointer_.y = screen_y;
  Window* target = pointer_target(top, x, y);
  if (!target) return;
  // Coordinates of the target's client area, also for a capture elsewhere.
  Rect r = rect_in_top(target);
  Window* target_top = top_level_of(target);
  const int client_x = screen_x - target_top->rect.left - r.left;
  const int client_y = screen_y - target_top->rect.top - r.top;
  msg = double_click_of(target, msg, screen_x, screen_y);
  if (is_press(msg))
    pointer_.buttons |= button_of(msg);
  else
    pointer_.buttons &= ~button_of(msg);
  WPARAM keys = pointer_.buttons;
  if (key_down(VK_CONTROL)) keys |= MK_CONTROL;
  if (key_down(VK_SHIFT)) keys |= MK_SHIFT;
  HWND handle = target->handle;
  send(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(handle), MAKELPARAM(HTCLIENT, msg));
  if (get(handle)) post(handle, msg, keys, MAKELPARAM(client_x, client_y));
}

bool WindowSystem::mouse_on_screen(Window* root, UINT msg, int x, int y) {
  for (auto it = top_levels_.rbegin(); it != top_levels_.rend(); ++it)
    if ((*it)->visible_flag() && !(*it)->destroying && screen_root(*it) == root && (*it)->rect.contains(x, y)) {
      mouse(*it, msg, x - (*it)->rect.left, y - (*it)->rect.top);
      return true;
    }
  if (capture_) {
    // Outside every window: the capture still hears of it.
    Window* top = top_level_of(capture_);
    mouse(top, msg, x - top->rect.left, y - top->rect.top);
    return true;
  }
  return false;
}

}  // namespace platform::gui

using platform::gui::WindowSystem;

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  *point = WindowSystem::instance().pointer();
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  WindowSystem& ws = WindowSystem::instance();
  ws.set_pointer(x, y);
  if (platform::gui::Window* top = ws.active_top_level()) ws.display().pointer_moved(ws.screen_root(top), x, y);
  return TRUE;
}

UINT GetDoubleClickTime() { return 500; }

SHORT GetKeyState(int virtualKey) {
  return WindowSystem::instance().key_down(unsigned(virtualKey)) ? SHORT(-0x7FFF) /* 0x8001: down */ : SHORT(0);
}
