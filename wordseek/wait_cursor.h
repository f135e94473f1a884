// The wait cursor for one scope, and the popup of a soft-key bar's right
// key ("功能表"), shared by the frame's command files.
#pragma once

#include "platform/win_user.h"
#include "platform/win_menu.h"
#include "platform/win_shell.h"

namespace wordseek {

class WaitCursor {
 public:
  WaitCursor() : old_(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
  ~WaitCursor() { SetCursor(old_); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  HCURSOR old_;
};

inline HMENU barPopup(HWND bar) {
  HMENU menu = reinterpret_cast<HMENU>(SendMessage(bar, SHCMBM_GETMENU, 0, 0));
  return menu ? GetSubMenu(menu, 1) : nullptr;
}

}  // namespace wordseek
