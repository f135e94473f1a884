// Resources compiled into each module: string tables, menus, dialog
// templates, bitmaps and icons, looked up by numeric identifier.
//
// A module (the program or a library) registers its resources once at
// start-up under its own name, usually from a generated source file (see
// ws_embed_bitmaps in platform/gui/EmbedResources.cmake) or by hand with
// the add_* functions; the HINSTANCE of a module is the handle its lookups
// use. GetModuleHandle(nullptr) is the program's own module "".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_types.h"

HINSTANCE GetModuleHandle(const WCHAR* moduleName);  // created on first use

// Copies the string (at most maxCount-1 characters and a NUL); the result is
// the number of characters, 0 when there is no such string.
int LoadString(HINSTANCE instance, UINT id, WCHAR* buffer, int maxCount);
HBITMAP LoadBitmap(HINSTANCE instance, UINT id);  // a new bitmap the caller deletes
HICON LoadIcon(HINSTANCE instance, UINT id);      // shared; DestroyIcon is harmless
HMENU LoadMenu(HINSTANCE instance, UINT id);      // a new menu the caller destroys
// The raw ".bmp" file image of a bitmap resource, or empty.
std::vector<std::uint8_t> LoadBitmapFileImage(HINSTANCE instance, UINT id);

namespace platform::resources {

// Menu item flags of MenuItem::flags (see win_menu.h for the MF_ values).
struct MenuItem {
  UINT id = 0;
  std::u16string text;
  UINT flags = 0;               // MF_GRAYED, MF_CHECKED, MF_SEPARATOR ...
  std::vector<MenuItem> popup;  // non-empty (or flags & MF_POPUP) = a submenu
};

struct DialogItem {
  std::u16string class_name;  // "BUTTON", "EDIT", "STATIC", "LISTBOX", "msctls_updown32", ...
  std::u16string text;
  int id = -1;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  DWORD style = 0;
  DWORD ex_style = 0;
};

struct DialogTemplate {
  DWORD style = 0;
  DWORD ex_style = 0;  // WS_EX_APPWINDOW: a desktop window of its own
  std::u16string title;
  int point_size = 9;
  std::u16string face = u"System";
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::vector<DialogItem> items;
};

HINSTANCE module(const std::u16string& name);
void add_string(HINSTANCE m, UINT id, std::u16string text);
void add_menu(HINSTANCE m, UINT id, std::vector<MenuItem> items);
void add_dialog(HINSTANCE m, UINT id, DialogTemplate dialog);
// A ".bmp" file image ("BM" first). Returns false when it is not one the
// bitmap reader accepts (the resource is then not added).
bool add_bitmap(HINSTANCE m, UINT id, std::vector<std::uint8_t> bmp_file);
// An icon from one or more ".bmp" images of its sizes (black pixels of a
// 32-bit image... are opaque; the colour key is the top-left pixel colour
// when key_top_left is set).
bool add_icon(HINSTANCE m, UINT id, std::vector<std::vector<std::uint8_t>> bmp_files, bool key_top_left);

const DialogTemplate* find_dialog(HINSTANCE m, UINT id);
// The whole string of a string resource (LoadString cuts at its buffer), or
// null when there is none.
const std::u16string* find_string(HINSTANCE m, UINT id);

}  // namespace platform::resources
