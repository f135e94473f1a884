#include "app/page.h"

#include "app/frame.h"
#include "platform/win_menu.h"
#include "platform/win_shell.h"

namespace app {

HWND Page::softKeyBar() const { return frame_ && frame_->currentPage() == this ? frame_->softKeyBar() : nullptr; }

void Page::enableCommand(UINT command, bool enabled) {
  HWND bar = softKeyBar();
  if (!bar) return;
  TBBUTTONINFO info;
  info.dwMask = TBIF_STATE;
  info.fsState = enabled ? TBSTATE_ENABLED : 0;
  SendMessage(bar, TB_SETBUTTONINFO, command, reinterpret_cast<LPARAM>(&info));
  // The item may also (or only) be in the popup of a soft key.
  if (HMENU menu = softKeyMenuHandle())
    EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void Page::checkCommand(UINT command, bool checked) {
  if (HMENU menu = softKeyMenuHandle())
    CheckMenuItem(menu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

HMENU Page::softKeyMenuHandle() const {
  HWND bar = softKeyBar();
  return bar ? reinterpret_cast<HMENU>(SendMessage(bar, SHCMBM_GETMENU, 0, 0)) : nullptr;
}

void Page::setSoftKeyText(UINT command, const std::u16string& text) {
  HWND bar = softKeyBar();
  if (!bar) return;
  std::u16string copy = text;
  TBBUTTONINFO info;
  info.dwMask = TBIF_TEXT;
  info.pszText = copy.data();
  SendMessage(bar, TB_SETBUTTONINFO, command, reinterpret_cast<LPARAM>(&info));
}

}  // namespace app
