/*
 * Implements the HMENU calls over a tree of menu objects, where a handle is simply the object's
 * address. Each call that takes a handle passes it through menu_from, which accepts only addresses
 * in the live set. A root menu is owned by the root table and a submenu by the entry that opens
 * it, so attaching a menu moves its ownership out of the table and RemoveMenu moves it back. One
 * mutex guards both tables and is not recursive, so a function that holds it must not call another
 * that locks it.
 */
#include "menu.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace platform::gui {
namespace {

struct Menus {
  std::mutex mutex;
  std::unordered_map<Menu*, std::unique_ptr<Menu>> roots;
  std::unordered_set<Menu*> live;  // roots and every submenu
};
Menus& menus() {
  // Allocated once and never deleted, so menu calls made while other static objects are being
  // destroyed still find the tables.
  static Menus* m = new Menus;
  return *m;
}

// Walks the whole tree below m, so a menu and its submenus enter or leave the live set together.
// The caller must hold the mutex and pass a non-null menu that still exists, because its items are
// read.
void mark(Menu* m, bool alive) {
  if (alive)
    menus().live.insert(m);
  else
    menus().live.erase(m);
  for (MenuEntry& e : m->items)
    if (e.submenu) mark(e.submenu.get(), alive);
}

}  // namespace

Menu* menu_from(HMENU h) {
  auto* m = reinterpret_cast<Menu*>(h);
  std::lock_guard<std::mutex> lock(menus().mutex);
  // Only the address is compared and m is not dereferenced, so the handle of a destroyed menu can
  // be looked up and yields null.
  return menus().live.count(m) ? m : nullptr;
}

HMENU menu_handle(Menu* m) { return reinterpret_cast<HMENU>(m); }

HMENU adopt_menu(std::unique_ptr<Menu> m) {
  Menu* raw = m.get();
  std::lock_guard<std::mutex> lock(menus().mutex);
  mark(raw, true);
  menus().roots.emplace(raw, std::move(m));
  return menu_handle(raw);
}

// By position, only m itself is indexed. By command, the search goes depth first through the
// submenus and the first match wins; separators and submenu entries never match by id. The
// returned pointer points into the items vector, so inserting or erasing there invalidates it.
MenuEntry* find_entry(Menu* m, UINT item, UINT flags, Menu** holder) {
  if (!m) return nullptr;
  if (flags & MF_BYPOSITION) {
    if (item >= m->items.size()) return nullptr;
    if (holder) *holder = m;
    return &m->items[item];
  }
  for (MenuEntry& e : m->items) {
    if (!e.submenu && !(e.flags & MF_SEPARATOR) && e.id == item) {
      if (holder) *holder = m;
      return &e;
    }
    if (e.submenu)
      if (MenuEntry* found = find_entry(e.submenu.get(), item, flags, holder)) return found;
  }
  return nullptr;
}

// Takes a root menu out of the root table (it becomes a submenu).
std::unique_ptr<Menu> detach_root(Menu* m) {
  // The tree stays in the live set, so handles to it keep working while it changes owner. A menu
  // that is already a submenu is not in the root table and gives null.
  std::lock_guard<std::mutex> lock(menus().mutex);
  auto it = menus().roots.find(m);
  if (it == menus().roots.end()) return nullptr;
  auto owned = std::move(it->second);
  menus().roots.erase(it);
  return owned;
}

void forget(Menu* m) {
  std::lock_guard<std::mutex> lock(menus().mutex);
  mark(m, false);
}

bool destroy_root(Menu* m) {
  auto owned = detach_root(m);
  if (!owned) return false;
  // The tree must leave the live set while it still exists, since mark walks it; owned frees it on
  // return.
  forget(owned.get());
  return true;
}

void register_submenu(Menu* m) {
  std::lock_guard<std::mutex> lock(menus().mutex);
  mark(m, true);
}

}  // namespace platform::gui

using namespace platform::gui;

namespace platform::gui {
std::unique_ptr<Menu> detach_root(Menu* m);
void forget(Menu* m);
bool destroy_root(Menu* m);
void register_submenu(Menu* m);
}  // namespace platform::gui

HMENU CreateMenu() { return adopt_menu(std::make_unique<Menu>()); }
HMENU CreatePopupMenu() { return adopt_menu(std::make_unique<Menu>()); }

BOOL DestroyMenu(HMENU menu) {
  Menu* m = menu_from(menu);
  return m && destroy_root(m);
}

HMENU GetSubMenu(HMENU menu, int position) {
  Menu* m = menu_from(menu);
  if (!m || position < 0 || position >= int(m->items.size())) return nullptr;
  return menu_handle(m->items[std::size_t(position)].submenu.get());
}

int GetMenuItemCount(HMENU menu) {
  Menu* m = menu_from(menu);
  return m ? int(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  Menu* m = menu_from(menu);
  if (!m || position < 0 || position >= int(m->items.size())) return 0xFFFFFFFF;
  const MenuEntry& e = m->items[std::size_t(position)];
  // A submenu entry gives the same value as a bad handle or position, so callers can't tell these
  // cases apart by the result.
  return e.submenu ? 0xFFFFFFFF : e.id;
}

namespace {

// Fills out from the caller's flags, keeping just the state bits. With MF_POPUP, id_or_sub is a
// menu handle and ownership of that menu moves into the entry; from then on it is destroyed with
// its parent.
bool make_entry(UINT flags, std::uintptr_t id_or_sub, const WCHAR* text, MenuEntry& out) {
  out.text = text && !(flags & MF_SEPARATOR) ? std::u16string(text) : std::u16string();
  out.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MFT_RADIOCHECK | MF_SEPARATOR);
  if (flags & MF_POPUP) {
    Menu* sub = menu_from(reinterpret_cast<HMENU>(id_or_sub));
    if (!sub) return false;
    out.submenu = detach_root(sub);
    if (!out.submenu) return false;  // already some menu's submenu
    register_submenu(out.submenu.get());
  } else {
    out.id = UINT(id_or_sub);
  }
  return true;
}

}  // namespace

BOOL AppendMenu(HMENU menu, UINT flags, std::uintptr_t idOrSubmenu, const WCHAR* text) {
  Menu* m = menu_from(menu);
  if (!m) return FALSE;
  MenuEntry e;
  // This comes after the handle check because it may take a submenu out of the root table; a bad
  // target must fail while that submenu is still a root.
  if (!make_entry(flags, idOrSubmenu, text, e)) return FALSE;
  m->items.push_back(std::move(e));
  return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, std::uintptr_t idOrSubmenu, const WCHAR* text) {
  Menu* m = menu_from(menu);
  if (!m) return FALSE;
  Menu* holder = m;
  // The default is to append: it holds for position 0xFFFFFFFF and for a position past the end. A
  // command that is not found fails instead. A command found in a submenu makes that submenu the
  // holder, and the entry goes in there.
  std::size_t at = m->items.size();
  if (position != 0xFFFFFFFF) {
    MenuEntry* before = find_entry(m, position, flags, &holder);
    if (before)
      at = std::size_t(before - holder->items.data());
    else if (!(flags & MF_BYPOSITION))
      return FALSE;
  }
  MenuEntry e;
  if (!make_entry(flags & ~MF_BYPOSITION, idOrSubmenu, text, e)) return FALSE;
  holder->items.insert(holder->items.begin() + std::ptrdiff_t(at), std::move(e));
  return TRUE;
}

static BOOL remove_entry(HMENU menu, UINT position, UINT flags, bool destroy_sub) {
  Menu* m = menu_from(menu);
  Menu* holder = nullptr;
  MenuEntry* e = find_entry(m, position, flags, &holder);
  if (!e) return FALSE;
  std::size_t at = std::size_t(e - holder->items.data());
  // The submenu is moved out before the erase, which would otherwise destroy it along with the
  // entry.
  std::unique_ptr<Menu> sub = std::move(e->submenu);
  holder->items.erase(holder->items.begin() + std::ptrdiff_t(at));
  if (sub) {
    forget(sub.get());
    // For RemoveMenu the submenu becomes a root again under the same handle, and the caller must
    // attach or destroy it. For DeleteMenu, sub frees it on return.
    if (!destroy_sub) adopt_menu(std::move(sub));
  }
  return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return remove_entry(menu, position, flags, true); }
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return remove_entry(menu, position, flags, false); }

UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuEntry* e = find_entry(menu_from(menu), item, flags);
  if (!e) return MF_INVALID;
  UINT old = e->flags & (MF_GRAYED | MF_DISABLED);
  // Both bits are replaced by those in flags, so passing neither enables the item. The previous
  // bits are returned.
  e->flags = (e->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return old;
}

UINT CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuEntry* e = find_entry(menu_from(menu), item, flags);
  if (!e) return MF_INVALID;
  UINT old = e->flags & MF_CHECKED;
  e->flags = (e->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  return old;
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
  Menu* m = menu_from(menu);
  if (!m) return FALSE;
  bool found = false;
  if (flags & MF_BYPOSITION) {
    for (UINT i = first; i <= last && i < m->items.size(); ++i) {
      MenuEntry& e = m->items[i];
      e.flags &= ~(MF_CHECKED | MFT_RADIOCHECK);
      if (i == check) e.flags |= MF_CHECKED | MFT_RADIOCHECK, found = true;
    }
    return found;
  }
  Menu* holder = nullptr;
  // The range applies to the one menu that holds check, which may be a submenu of m; items with
  // ids in the range elsewhere keep their marks.
  if (!find_entry(m, check, 0, &holder)) return FALSE;
  for (MenuEntry& e : holder->items) {
    if (e.submenu || e.id < first || e.id > last) continue;
    e.flags &= ~(MF_CHECKED | MFT_RADIOCHECK);
    if (e.id == check) e.flags |= MF_CHECKED | MFT_RADIOCHECK, found = true;
  }
  return found;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  MenuEntry* e = find_entry(menu_from(menu), item, flags);
  if (!e) return MF_INVALID;
  return e->flags | (e->submenu ? MF_POPUP : 0);
}

int GetMenuString(HMENU menu, UINT item, WCHAR* buffer, int maxCount, UINT flags) {
  MenuEntry* e = find_entry(menu_from(menu), item, flags);
  if (!e) return 0;
  if (!buffer || maxCount <= 0) return int(e->text.size());
  // One place is kept for the terminator: with maxCount 3, "first" is cut to "fi" and 2 is
  // returned. Without a buffer the full length is returned.
  int n = std::min(int(e->text.size()), maxCount - 1);
  std::copy_n(e->text.data(), n, buffer);
  buffer[n] = 0;
  return n;
}

BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, std::uintptr_t id, const WCHAR* text) {
  MenuEntry* e = find_entry(menu_from(menu), item, flags);
  if (!e || (flags & MF_POPUP)) return FALSE;
  e->id = UINT(id);
  e->text = text ? text : u"";
  // The state is replaced, not merged: a check mark or grey state missing from flags is lost.
  e->flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MFT_RADIOCHECK | MF_SEPARATOR);
  return TRUE;
}
