/*
 * Keeps each module's resources in a process-wide table and hands them out through the Win32
 * loading calls. The add_ functions fill a Module, and the find_ and Load functions look things up
 * again by id, both going through get() to turn a handle into a Module. An HINSTANCE is the
 * address of its Module, which stays put because the table holds it by unique_ptr and removes
 * none. Menus are stored as plain items and built anew for each load, while icons are made once,
 * when added.
 */
#include "platform/win_resources.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "bmp_image.h"
#include "gdi_objects.h"
#include "icon.h"
#include "menu.h"
#include "platform/win_gdi.h"

namespace platform::resources {
namespace {

struct Module {
  std::u16string name;
  std::map<UINT, std::u16string> strings;
  std::map<UINT, std::vector<MenuItem>> menus;
  std::map<UINT, DialogTemplate> dialogs;
  std::map<UINT, std::vector<std::uint8_t>> bitmaps;
  std::map<UINT, HICON> icons;
};

struct Table {
  std::mutex mutex;
  std::map<std::u16string, std::unique_ptr<Module>> modules;
};
Table& table() {
  static Table* t = new Table;
  return *t;
}

// Compares the handle with the address of each known module before it is used, so an unknown
// handle gives null and is not dereferenced. A null handle means the default module, created on
// first use.
Module* get(HINSTANCE h) {
  auto* m = reinterpret_cast<Module*>(h);
  // Must come before the lock: module() takes the same mutex, which is not recursive.
  if (!m) m = reinterpret_cast<Module*>(module(u""));
  std::lock_guard<std::mutex> lock(table().mutex);
  for (auto& [name, mod] : table().modules)
    if (mod.get() == m) return m;
  return nullptr;
}

void build(platform::gui::Menu& out, const std::vector<MenuItem>& items) {
  for (const MenuItem& i : items) {
    platform::gui::MenuEntry e;
    e.id = i.id;
    e.text = i.text;
    // The flag is dropped because e.submenu itself marks a popup; an item flagged MF_POPUP with no
    // children still gets an empty submenu.
    e.flags = i.flags & ~MF_POPUP;
    if (!i.popup.empty() || (i.flags & MF_POPUP)) {
      e.submenu = std::make_unique<platform::gui::Menu>();
      build(*e.submenu, i.popup);
    }
    out.items.push_back(std::move(e));
  }
}

}  // namespace

HINSTANCE module(const std::u16string& name) {
  std::lock_guard<std::mutex> lock(table().mutex);
  auto& slot = table().modules[name];
  if (!slot) {
    slot = std::make_unique<Module>();
    slot->name = name;
  }
  return reinterpret_cast<HINSTANCE>(slot.get());
}

void add_string(HINSTANCE m, UINT id, std::u16string text) {
  if (Module* mod = get(m)) mod->strings[id] = std::move(text);
}

void add_menu(HINSTANCE m, UINT id, std::vector<MenuItem> items) {
  if (Module* mod = get(m)) mod->menus[id] = std::move(items);
}

void add_dialog(HINSTANCE m, UINT id, DialogTemplate dialog) {
  if (Module* mod = get(m)) mod->dialogs[id] = std::move(dialog);
}

bool add_bitmap(HINSTANCE m, UINT id, std::vector<std::uint8_t> bmp) {
  Module* mod = get(m);
  // The decoding here only checks the data; the file bytes are what is stored, and LoadBitmap
  // makes a bitmap from them on each call.
  if (!mod || !platform::gui::read_bmp_file(bmp.data(), bmp.size()).surface) return false;
  mod->bitmaps[id] = std::move(bmp);
  return true;
}

bool add_icon(HINSTANCE m, UINT id, std::vector<std::vector<std::uint8_t>> bmps, bool key_top_left) {
  Module* mod = get(m);
  if (!mod) return false;
  HICON icon = platform::gui::make_icon(bmps, key_top_left);
  if (!icon) return false;
  mod->icons[id] = icon;
  return true;
}

// The pointer leads into the module's map and survives later additions; adding the same id again
// overwrites the object it points to.
const DialogTemplate* find_dialog(HINSTANCE m, UINT id) {
  Module* mod = get(m);
  if (!mod) return nullptr;
  auto it = mod->dialogs.find(id);
  return it == mod->dialogs.end() ? nullptr : &it->second;
}

const std::u16string* find_string(HINSTANCE m, UINT id) {
  Module* mod = get(m);
  if (!mod) return nullptr;
  auto it = mod->strings.find(id);
  return it == mod->strings.end() ? nullptr : &it->second;
}

}  // namespace platform::resources

using namespace platform::resources;

HINSTANCE GetModuleHandle(const WCHAR* moduleName) {
  return module(moduleName ? std::u16string(moduleName) : std::u16string());
}

int LoadString(HINSTANCE instance, UINT id, WCHAR* buffer, int maxCount) {
  Module* mod = get(instance);
  if (!mod || !buffer || maxCount <= 0) return 0;
  auto it = mod->strings.find(id);
  if (it == mod->strings.end()) {
    buffer[0] = 0;
    return 0;
  }
  // One place is kept for the terminator: with maxCount 4, "hello" is cut to "hel" and 3 is
  // returned.
  int n = std::min(int(it->second.size()), maxCount - 1);
  std::copy_n(it->second.data(), n, buffer);
  buffer[n] = 0;
  return n;
}

std::vector<std::uint8_t> LoadBitmapFileImage(HINSTANCE instance, UINT id) {
  Module* mod = get(instance);
  if (!mod) return {};
  auto it = mod->bitmaps.find(id);
  return it == mod->bitmaps.end() ? std::vector<std::uint8_t>() : it->second;
}

HBITMAP LoadBitmap(HINSTANCE instance, UINT id) {
  auto bytes = LoadBitmapFileImage(instance, id);
  return bytes.empty() ? nullptr : CreateBitmapFromFileImage(bytes.data(), bytes.size());
}

HICON LoadIcon(HINSTANCE instance, UINT id) {
  Module* mod = get(instance);
  if (!mod) return nullptr;
  auto it = mod->icons.find(id);
  return it == mod->icons.end() ? nullptr : it->second;
}

HMENU LoadMenu(HINSTANCE instance, UINT id) {
  Module* mod = get(instance);
  if (!mod) return nullptr;
  auto it = mod->menus.find(id);
  if (it == mod->menus.end()) return nullptr;
  auto menu = std::make_unique<platform::gui::Menu>();
  build(*menu, it->second);
  return platform::gui::adopt_menu(std::move(menu));
}
