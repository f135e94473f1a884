// The objects behind HMENU.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win_menu.h"

namespace platform::gui {

struct Menu;

struct MenuEntry {
  UINT id = 0;
  std::u16string text;
  UINT flags = 0;  // MF_GRAYED, MF_CHECKED, MFT_RADIOCHECK, MF_SEPARATOR
  std::unique_ptr<Menu> submenu;
};

struct Menu {
  std::vector<MenuEntry> items;
};

Menu* menu_from(HMENU h);  // null for a handle that is not a live menu
HMENU menu_handle(Menu* m);
HMENU adopt_menu(std::unique_ptr<Menu> m);  // a top-level menu (DestroyMenu frees it)
// The entry addressed as the MF_ flags say, and the menu that holds it.
MenuEntry* find_entry(Menu* m, UINT item, UINT flags, Menu** holder = nullptr);

}  // namespace platform::gui
