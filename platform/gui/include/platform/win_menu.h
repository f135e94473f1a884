// Menus: the item lists behind soft-key bars and their popups.
//
// A menu is owned by whoever created or loaded it until DestroyMenu; a
// submenu belongs to its parent menu. Items are addressed by command id
// (MF_BYCOMMAND, searched through submenus too) or by position (MF_BYPOSITION).
#pragma once

#include "platform/win_types.h"

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MFT_RADIOCHECK = 0x0200;
constexpr UINT MF_INVALID = 0xFFFFFFFF;  // GetMenuState of an item that does not exist

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);              // -1 for a bad handle
UINT GetMenuItemID(HMENU menu, int position);  // 0xFFFFFFFF for a submenu or none
// For MF_POPUP, idOrSubmenu is the HMENU of the submenu (which the menu then owns).
BOOL AppendMenu(HMENU menu, UINT flags, std::uintptr_t idOrSubmenu, const WCHAR* text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, std::uintptr_t idOrSubmenu, const WCHAR* text);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);  // destroys a submenu too
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);  // leaves a submenu alive
UINT EnableMenuItem(HMENU menu, UINT item, UINT flags);  // previous MF_GRAYED state, or MF_INVALID
UINT CheckMenuItem(HMENU menu, UINT item, UINT flags);   // previous MF_CHECKED state, or MF_INVALID
// Checks item `check` (bullet) and unchecks the others of first..last.
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuString(HMENU menu, UINT item, WCHAR* buffer, int maxCount, UINT flags);
BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, std::uintptr_t id, const WCHAR* text);

// Shows a popup menu over the soft-key bar of owner's frame and runs a modal
// loop until the user picks an item (Enter, a digit, the left soft key) or
// leaves (Back, the right soft key). With TPM_RETURNCMD the id is returned;
// otherwise it is posted to owner as WM_COMMAND and the result is 1.
constexpr UINT TPM_RETURNCMD = 0x0100;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
int TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* reserved2);
