// The window functions: thin wrappers over WindowSystem.
#include <algorithm>
#include <cstring>
#include <optional>

#include "device_context.h"
#include "display.h"
#include "message_atoms.h"
#include "platform/win_gdi.h"
#include "platform/win_user.h"
#include "remote_windows.h"
#include "screen_metrics.h"
#include "shell_state.h"
#include "window_system.h"

using namespace platform::gui;

namespace {

WindowSystem& ws() { return WindowSystem::instance(); }
Window* win(HWND h) { return ws().get(h); }

std::u16string str(const WCHAR* s) { return s ? std::u16string(s) : std::u16string(); }

// max_count includes the terminator: "Hello" with room for 4 becomes "Hel" and returns 3. Returns
// the characters copied without the terminator, and leaves the buffer alone when there is no room
// at all.
int copy_text(const std::u16string& text, WCHAR* buffer, int max_count) {
  if (!buffer || max_count <= 0) return 0;
  int n = std::min(int(text.size()), max_count - 1);
  std::copy_n(text.data(), n, buffer);
  buffer[n] = 0;
  return n;
}

Rect window_dc_clip(Window* w) { return ws().rect_in_top(w); }

// A window has no surface of its own: the context draws into that of its top-level window, with
// the origin moved to the window's corner. The clip must therefore be in the top-level window's
// coordinates.
HDC window_dc(Window* w, const Region& clip) {
  Window* top = ws().top_level_of(w);
  Rect r = window_dc_clip(w);
  return adopt_dc(std::make_unique<DeviceContext>(w->handle, top->backing.get(), r.left, r.top, clip));
}

}  // namespace

ATOM RegisterClass(const WNDCLASS* wc) { return wc && ws().register_class(*wc) ? 1 : 0; }

BOOL UnregisterClass(const WCHAR*, HINSTANCE) { return TRUE; }

HWND CreateWindowEx(DWORD exStyle, const WCHAR* className, const WCHAR* title, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param) {
  // Run on every creation, before the class name is used, so that a program's first window can
  // already be a standard control.
  install_shell();
  register_controls();
  Window* p = parent ? win(parent) : nullptr;
  // A parent that no longer exists is a failure. Going on would create a top-level window instead
  // of a child.
  if (parent && !p) return nullptr;
  Rect r;
  // Either value alone is enough, and the whole given rectangle is then ignored.
  bool by_default = x == CW_USEDEFAULT || width == CW_USEDEFAULT;
  if (by_default) {
    // A frame fills the work area; a child without a place starts empty.
    if (!(style & WS_CHILD)) r = screen_metrics().work_area();
  } else {
    // Sums are made in 64 bits and then held to the 16-bit range, so extreme values cannot
    // overflow: x = 30000 with width 10000 gives a right edge of 32767. A negative width counts as
    // 0.
    auto clamp = [](long long v) { return int(std::clamp<long long>(v, -32768, 32767)); };
    r = {clamp(x), clamp(y), clamp(1LL * x + std::max(width, 0)), clamp(1LL * y + std::max(height, 0))};
  }
  // The same argument is a menu for a top-level window and the control's id for a child, so it is
  // read as a number only for a child.
  int id = (style & WS_CHILD) ? int(reinterpret_cast<std::intptr_t>(menuOrId)) : 0;
  Window* w = ws().create(exStyle, str(className), str(title), style, r, p, id, instance, param);
  return handle_of(w);
}

BOOL DestroyWindow(HWND hwnd) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  ws().destroy(w);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) {
  if (is_remote(hwnd)) return remote_is_window(hwnd);
  return win(hwnd) != nullptr;
}

// Returns whether the window was visible before, not whether the call worked.
BOOL ShowWindow(HWND hwnd, int command) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  bool was = w->visible_flag();
  ws().set_visible(w, command != SW_HIDE);
  // Only top-level windows come to the front, and SW_SHOWNA shows one without raising it.
  if (command != SW_HIDE && command != SW_SHOWNA && !w->parent) ws().raise(w);
  return was;
}

BOOL IsWindowVisible(HWND hwnd) {
  Window* w = win(hwnd);
  return w && ws().is_visible(w);
}

// Returns whether the window was disabled before, so FALSE is also the normal answer for an
// enabled window.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  bool was_disabled = (w->style & WS_DISABLED) != 0;
  if (enable)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  // Nothing changed: a disabled window disabled again compares true with true. WM_ENABLE and the
  // repaint are for real changes only.
  if (was_disabled == !enable) return was_disabled;
  ws().send(w, WM_ENABLE, enable ? 1 : 0, 0);
  ws().invalidate(w, nullptr, true);
  return was_disabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = win(hwnd);
  return w && !(w->style & WS_DISABLED);
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  auto clamp = [](long long v) { return int(std::clamp<long long>(v, -32768, 32767)); };
  ws().move(w, {clamp(x), clamp(y), clamp(1LL * x + std::max(width, 0)), clamp(1LL * y + std::max(height, 0))},
            repaint);
  return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  // Starts from the present rectangle, so whatever the flags exclude keeps its value.
  Rect r = w->rect;
  auto clamp = [](long long v) { return int(std::clamp<long long>(v, -32768, 32767)); };
  // Moves and keeps the size: {10, 10, 60, 40} moved to (100, 50) becomes {100, 50, 150, 80}.
  if (!(flags & SWP_NOMOVE)) r = {clamp(x), clamp(y), clamp(1LL * x + r.width()), clamp(1LL * y + r.height())};
  if (!(flags & SWP_NOSIZE))
    r.right = clamp(1LL * r.left + std::max(width, 0)), r.bottom = clamp(1LL * r.top + std::max(height, 0));
  if (!(flags & (SWP_NOMOVE)) || !(flags & SWP_NOSIZE)) ws().move(w, r, TRUE);
  // HWND_TOP is the only place in the order that is acted on.
  if (!(flags & SWP_NOZORDER) && insertAfter == HWND_TOP) ws().raise(w);
  if (flags & SWP_SHOWWINDOW) ws().set_visible(w, true);
  if (flags & SWP_HIDEWINDOW) ws().set_visible(w, false);
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  Window* w = win(hwnd);
  if (!w || !rect) return FALSE;
  *rect = {0, 0, w->client_width(), w->client_height()};
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  Window* w = win(hwnd);
  if (!w || !rect) return FALSE;
  Rect r = ws().screen_rect(w);
  *rect = {r.left, r.top, r.right, r.bottom};
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt) {
  Window* w = win(hwnd);
  if (!w || !pt) return FALSE;
  // The client area begins at the corner of the window's rectangle, so that corner is all there is
  // to subtract. ClientToScreen adds the same one.
  Rect r = ws().screen_rect(w);
  pt->x -= r.left;
  pt->y -= r.top;
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pt) {
  Window* w = win(hwnd);
  if (!w || !pt) return FALSE;
  Rect r = ws().screen_rect(w);
  pt->x += r.left;
  pt->y += r.top;
  return TRUE;
}

BOOL BringWindowToTop(HWND hwnd) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  ws().raise(w);
  return TRUE;
}

HWND GetParent(HWND hwnd) {
  Window* w = win(hwnd);
  if (!w) return nullptr;
  // A top-level window has no parent and gives its owner instead, or null if it has none.
  return handle_of(w->parent ? w->parent : w->owner);
}

HWND GetDlgItem(HWND parent, int id) {
  Window* p = win(parent);
  if (!p) return nullptr;
  // Direct children only. If several share an id, the earliest in the list is returned.
  for (Window* c : p->children)
    if (c->control_id == id) return c->handle;
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  Window* w = win(hwnd);
  return w ? w->control_id : 0;
}

// The lists run from back to front, the topmost window last, as the pointer search also assumes.
// The first window is therefore the last entry, and the next one below is a step towards the
// beginning.
HWND GetWindow(HWND hwnd, UINT relation) {
  Window* w = win(hwnd);
  if (!w) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.back()->handle;
  std::vector<Window*> list = w->parent ? w->parent->children : ws().top_levels();
  auto it = std::find(list.begin(), list.end(), w);
  if (it == list.end()) return nullptr;
  if (relation == GW_HWNDFIRST) return list.back()->handle;
  if (relation == GW_HWNDNEXT) return it == list.begin() ? nullptr : (*(it - 1))->handle;
  return nullptr;
}

BOOL SetWindowText(HWND hwnd, const WCHAR* text) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  ws().mark_changed();  // the status strip shows titles
  // Goes through the window procedure, so a control or program can handle its text itself. A null
  // text is sent as an empty one.
  return ws().send(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : u"")) != 0;
}

int GetWindowText(HWND hwnd, WCHAR* buffer, int maxCount) {
  // A window of another process cannot fill this buffer through a pointer, so its text is fetched
  // and copied here.
  if (is_remote(hwnd)) return copy_text(remote_text(hwnd), buffer, maxCount);
  Window* w = win(hwnd);
  if (!w || !buffer || maxCount <= 0) return 0;
  return int(ws().send(w, WM_GETTEXT, WPARAM(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
  Window* w = win(hwnd);
  return w ? int(ws().send(w, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

int GetClassName(HWND hwnd, WCHAR* buffer, int maxCount) {
  if (is_remote(hwnd)) return copy_text(remote_class(hwnd), buffer, maxCount);
  Window* w = win(hwnd);
  return w ? copy_text(w->cls->name, buffer, maxCount) : 0;
}

namespace {

// The whole value must fit, not just its first byte: with 8-byte values and 12 extra bytes, offset
// 4 fits and offset 5 does not. Negative offsets are refused before the conversion to an unsigned
// size would make them huge.
bool extra_fits(const Window& w, int offset) {
  return offset >= 0 && std::size_t(offset) + sizeof(std::intptr_t) <= w.extra.size();
}

std::intptr_t read_extra(const Window& w, int offset) {
  std::intptr_t v = 0;
  // Copied bytewise, because a program may choose an offset that is not aligned for the type.
  if (extra_fits(w, offset)) std::memcpy(&v, w.extra.data() + offset, sizeof v);
  return v;
}

bool write_extra(Window& w, int offset, std::intptr_t value) {
  if (!extra_fits(w, offset)) return false;
  std::memcpy(w.extra.data() + offset, &value, sizeof value);
  return true;
}

}  // namespace

std::intptr_t GetWindowLong(HWND hwnd, int index) {
  Window* w = win(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_STYLE: return std::intptr_t(w->style);
    case GWL_EXSTYLE: return std::intptr_t(w->ex_style);
    case GWL_ID: return w->control_id;
    case GWL_USERDATA: return w->user_data;
    case GWL_WNDPROC: return reinterpret_cast<std::intptr_t>(w->proc);
    // Other indexes are offsets into the extra bytes. An unknown negative index ends up here too
    // and reads as 0.
    default: return read_extra(*w, index);
  }
}

std::intptr_t SetWindowLong(HWND hwnd, int index, std::intptr_t value) {
  Window* w = win(hwnd);
  if (!w) return 0;
  std::intptr_t old = GetWindowLong(hwnd, index);
  switch (index) {
    case GWL_STYLE: {
      bool was_visible = w->visible_flag();
      w->style = DWORD(value);
      if (was_visible != w->visible_flag()) {
        // The visible bit is put back so that set_visible sees a real change and does its work.
        // For a hidden window given WS_VISIBLE, the bit is set, cleared here, and
        // set_visible(true) then shows the window.
        w->style ^= WS_VISIBLE;
        ws().set_visible(w, !was_visible);
      }
      ws().invalidate(w, nullptr, true);
      break;
    }
    case GWL_EXSTYLE: w->ex_style = DWORD(value); break;
    case GWL_ID: w->control_id = int(value); break;
    case GWL_USERDATA: w->user_data = value; break;
    // The old procedure is returned, so the new one can pass messages on to it with
    // CallWindowProc.
    case GWL_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    // 0 means the offset did not fit, but also an old value of 0.
    default: return write_extra(*w, index, value) ? old : 0;
  }
  return old;
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (is_remote(hwnd)) return remote_send(hwnd, msg, wParam, lParam, 0).value_or(0);
  return ws().send(win(hwnd), msg, wParam, lParam);
}

LRESULT SendMessageTimeout(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT flags, UINT timeout,
                           std::uintptr_t* result) {
  std::optional<LRESULT> answer;
  if (is_remote(hwnd)) {
    // The timeout is in the device's time and is converted to real time: 5000 ms at a scale of 10
    // waits 500 ms. It is at least 1 ms and capped so that it fits an int.
    double scaled = std::max(1.0, double(timeout) / time_scale());
    answer = remote_send(hwnd, msg, wParam, lParam, int(std::min(scaled, double(1 << 30))));
  } else if (win(hwnd)) {
    // Within the process this is a plain call: it returns when the procedure does, and the timeout
    // has no effect.
    answer = ws().send(win(hwnd), msg, wParam, lParam);
  }
  // The result is written in any case, as 0 without an answer. Only the return value tells that
  // from an answer of 0.
  if (result) *result = std::uintptr_t(answer.value_or(0));
  return answer ? 1 : 0;
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (is_remote(hwnd)) return remote_post(hwnd, msg, wParam, lParam);
  // Posting is allowed from any thread: the window is checked when the
  // message comes up.
  ws().post(hwnd, msg, wParam, lParam);
  return TRUE;
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

UINT RegisterWindowMessage(const WCHAR* name) { return name ? register_message_atom(name) : 0; }

BOOL GetMessage(MSG* msg, HWND filter, UINT, UINT) {
  // Not FALSE, which would mean WM_QUIT. A loop should test for a result above 0.
  if (!msg) return -1;
  ws().next_message(msg, filter, true, true);
  return msg->message != WM_QUIT;
}

BOOL PeekMessage(MSG* msg, HWND filter, UINT, UINT, UINT remove) {
  if (!msg) return FALSE;
  // Without PM_REMOVE the message stays queued and a pending quit stays set, so the next call
  // finds them again.
  return ws().next_message(msg, filter, false, remove == PM_REMOVE);
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    // A timer with a callback goes straight to it, without looking up the window, which may be
    // null here.
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, UINT(msg->wParam), ws().ticks());
    return 0;
  }
  Window* w = win(msg->hwnd);
  // The window may have gone since the message was posted. This is the check that PostMessage
  // leaves out.
  if (!w) return 0;
  if (msg->message == WM_PAINT) {
    Rect before = w->invalid;
    // The handle is kept because painting may destroy the window. The pointer must not be used
    // afterwards until the handle has been looked up again.
    HWND h = w->handle;
    ws().paint_window(w);
    LRESULT r = 0;
    // A procedure that paints without validating would be asked forever.
    if (Window* still = win(h); still && still->invalid.left == before.left && still->invalid.top == before.top &&
                                still->invalid.right == before.right && still->invalid.bottom == before.bottom)
      ws().validate(still, nullptr);
    return r;
  }
  return ws().send(w, msg->message, msg->wParam, msg->lParam);
}

void PostQuitMessage(int exitCode) { ws().post_quit(exitCode); }

BOOL WaitMessage() {
  MSG m;
  // Waits without removing, so the message that ended the wait is still there for the next
  // GetMessage.
  ws().next_message(&m, nullptr, true, false);
  return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  Window* w = win(hwnd);
  if (!w) {
    // Only a null handle means all top-level windows. A handle that is no longer valid fails.
    if (hwnd) return FALSE;
    for (Window* t : ws().top_levels()) ws().invalidate(t, nullptr, erase);
    return TRUE;
  }
  Rect r;
  if (rect) r = {rect->left, rect->top, rect->right, rect->bottom};
  ws().invalidate(w, rect ? &r : nullptr, erase);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  Rect r;
  if (rect) r = {rect->left, rect->top, rect->right, rect->bottom};
  ws().validate(w, rect ? &r : nullptr);
  return TRUE;
}

// Paints now, ahead of anything queued, by dispatching a WM_PAINT made here. It does nothing for a
// window that is hidden or has nothing to repaint.
BOOL UpdateWindow(HWND hwnd) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  if (!w->invalid.empty() && ws().is_visible(w)) {
    MSG m;
    m.hwnd = hwnd;
    m.message = WM_PAINT;
    DispatchMessage(&m);
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  if (rect) *rect = {w->invalid.left, w->invalid.top, w->invalid.right, w->invalid.bottom};
  // The answer is whether anything needs painting, so FALSE also stands for an unknown window.
  return !w->invalid.empty();
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  Window* w = win(hwnd);
  if (!w || !ps) return nullptr;
  // Area and erase flag are saved before validating, which clears the area. Validating comes
  // before any drawing, so whatever is invalidated while painting remains for the next WM_PAINT.
  Rect invalid = w->invalid;
  bool erase = w->erase;
  ws().validate(w, nullptr);
  Region clip = ws().visible_region(w, true);
  Rect origin = ws().rect_in_top(w);
  // The invalid area is in client coordinates and the clip in those of the top-level window, so it
  // is shifted before the two are combined.
  clip.intersect(invalid.offset(origin.left, origin.top));
  HDC hdc = window_dc(w, clip);
  ps->hdc = hdc;
  ps->rcPaint = {invalid.left, invalid.top, invalid.right, invalid.bottom};
  ps->fErase = FALSE;
  // Sent only when an erase was asked for, and after the context exists, since the procedure draws
  // into it. An answer of 0 means it did not erase, and fErase leaves that to the program.
  if (erase) ps->fErase = ws().send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) == 0;
  return hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
  if (!ps) return FALSE;
  // BeginPaint already validated the window, so only the context is left to release.
  return destroy_dc(ps->hdc);
}

HDC GetDC(HWND hwnd) {
  Window* w = win(hwnd);
  if (!w) return nullptr;
  return window_dc(w, ws().visible_region(w, true));
}

int ReleaseDC(HWND, HDC hdc) {
  DeviceContext* dc = dc_from_handle(hdc);
  // Only contexts that belong to a window are released here. Others are refused and stay alive.
  if (!dc || !dc->window()) return 0;
  ws().mark_changed();  // whatever was drawn through it shows now
  return destroy_dc(hdc);
}

HWND WindowFromDC(HDC hdc) {
  DeviceContext* dc = dc_from_handle(hdc);
  return dc ? dc->window() : nullptr;
}

UINT SetTimer(HWND hwnd, UINT id, UINT milliseconds, TIMERPROC proc) {
  return ws().set_timer(hwnd, id, milliseconds, proc);
}

BOOL KillTimer(HWND hwnd, UINT id) { return ws().kill_timer(hwnd, id); }

HWND SetFocus(HWND hwnd) {
  Window* w = hwnd ? win(hwnd) : nullptr;
  // A null handle takes the focus away, whereas an invalid one leaves it where it is.
  if (hwnd && !w) return nullptr;
  return handle_of(ws().set_focus(w));
}

HWND GetFocus() { return handle_of(ws().focus()); }

HWND GetActiveWindow() { return handle_of(ws().active_top_level()); }

HWND GetForegroundWindow() { return handle_of(ws().active_top_level()); }

BOOL SetForegroundWindow(HWND hwnd) {
  if (is_remote(hwnd)) return remote_to_front(hwnd);
  Window* w = win(hwnd);
  if (!w) return FALSE;
  Window* top = ws().top_level_of(w);
  ws().raise(top);
  // A focus already inside this top-level window is kept, so a dialog brought to the front again
  // does not lose its current control.
  if (!ws().focus() || ws().top_level_of(ws().focus()) != top) ws().set_focus(top);
  return TRUE;
}

HWND SetCapture(HWND hwnd) {
  HWND old = handle_of(ws().capture());
  ws().set_capture(win(hwnd));
  return old;
}

HWND GetCapture() { return handle_of(ws().capture()); }

BOOL ReleaseCapture() {
  ws().set_capture(nullptr);
  return TRUE;
}

// Searches this process first and asks the others only if nothing matches. A null class or title
// matches any, and windows being destroyed are passed over.
HWND FindWindow(const WCHAR* className, const WCHAR* title) {
  std::u16string cls = str(className);
  for (Window* t : ws().top_levels()) {
    if (t->destroying) continue;
    if (className && t->cls->name != cls) continue;
    if (title && t->text != title) continue;
    return t->handle;
  }
  return remote_find(className, title);
}

int GetSystemMetrics(int index) {
  const ScreenMetrics& m = screen_metrics();
  switch (index) {
    case SM_CXSCREEN: return m.width;
    case SM_CYSCREEN: return m.height;
    case SM_CYCAPTION: return m.status_height;
    case SM_CYMENU: return m.softkey_height;
    case SM_CXVSCROLL: return m.scroll_width;
    default: return 0;
  }
}

RECT GetWorkArea() {
  Rect r = screen_metrics().work_area();
  return {r.left, r.top, r.right, r.bottom};
}

// The identifier serves as the handle itself, so GetCursor can be compared directly with constants
// such as IDC_ARROW.
HCURSOR LoadCursor(HINSTANCE, HCURSOR id) { return id; }

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = ws().cursor();
  ws().set_cursor(cursor);
  return old;
}

HCURSOR GetCursor() { return ws().cursor(); }

DWORD GetTickCount() { return ws().ticks(); }
