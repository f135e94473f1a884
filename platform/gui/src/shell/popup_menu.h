// Popup menus of the soft-key bar and of TrackPopupMenu.
#pragma once

#include "menu.h"
#include "platform/win_types.h"

namespace platform::gui {

inline constexpr const char16_t* kPopupClass = u"PopupMenu";

inline bool greyed(const MenuEntry& e) { return (e.flags & (MF_GRAYED | MF_DISABLED)) != 0; }

// Shows menu's items for owner and runs a nested loop until one is picked
// (Up/Down, Enter or the left soft key, a digit 1-9, a click) or the popup
// is left (Left, Back, the right soft key). An item with a submenu opens it
// one level deeper. The owner gets WM_INITMENUPOPUP first. Returns the
// picked id, 0 when left.
int run_popup(Menu* menu, HWND owner, bool right_align, int depth);
// While a popup runs the soft keys are its keys, not the bar's.
bool popup_running();
// The character of a digit that picked an item goes nowhere: true (once)
// for that character.
bool take_picking_digit(char16_t c);

}  // namespace platform::gui
