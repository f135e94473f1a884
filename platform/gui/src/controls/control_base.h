// Shared pieces of the standard controls.
#pragma once

#include <map>
#include <memory>

#include "platform/win_controls.h"
#include "platform/win_gdi.h"
#include "platform/win_user.h"

namespace platform::gui {

// Per-window state of a control class, created at WM_CREATE and freed at
// WM_DESTROY.
template <class State>
class ControlStates {
 public:
  State* get(HWND h) {
    auto it = states_.find(h);
    return it == states_.end() ? nullptr : it->second.get();
  }
  State& make(HWND h) { return *(states_[h] = std::make_unique<State>()); }
  void drop(HWND h) { states_.erase(h); }

 private:
  std::map<HWND, std::unique_ptr<State>> states_;
};

inline void notify_command(HWND control, int code) {
  HWND parent = GetParent(control);
  if (parent)
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

// The font a control draws with: the one set with WM_SETFONT, else the system font.
inline HFONT control_font(HWND h) {
  HFONT f = reinterpret_cast<HFONT>(SendMessage(h, WM_GETFONT, 0, 0));
  return f ? f : GetStockObject(SYSTEM_FONT);
}

// Asks the parent for colours (WM_CTLCOLOR...); returns the background brush.
inline HBRUSH parent_colours(HWND h, HDC dc, UINT msg, HBRUSH fallback) {
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  HWND parent = GetParent(h);
  HBRUSH b = parent ? reinterpret_cast<HBRUSH>(
                          SendMessage(parent, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(h)))
                    : nullptr;
  return b ? b : fallback;
}

// Registers one of the system's control classes.
inline void register_control_class(const WCHAR* name, WNDPROC proc) {
  WNDCLASS wc;
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  RegisterClass(&wc);
}

void register_edit();
void register_static_and_button();
void register_list_box_and_up_down();
void register_list_view();

}  // namespace platform::gui
