// Soft-key bars, the Back-key override and the status strip.
#include <algorithm>
#include <cstdio>
#include <map>
#include <functional>
#include <sstream>

#include "font.h"
#include "menu.h"
#include "platform/win_resources.h"
#include "platform/code_page.h"
#include "platform/win_gdi.h"
#include "platform/win_shell.h"
#include "platform/win_user.h"
#include "popup_menu.h"
#include "screen_metrics.h"
#include "shell_state.h"
#include "window_system.h"

namespace platform::gui {
namespace {

constexpr const char16_t* kBarClass = u"SoftKeyBar";

// One soft-key bar. It owns menu from the moment it is stored in bars() until WM_DESTROY releases
// it; owner is the window that gets the commands and the one SHFindMenuBar searches by.
struct Bar {
  HWND window = nullptr;
  HWND owner = nullptr;
  HMENU menu = nullptr;
  UINT back_flags = 0;  // SHMBOF_ value for VK_TBACK
};

// Allocated once and not freed, so the map outlives static destruction. A pointer to a Bar stays
// valid until its own entry is erased.
std::map<HWND, Bar>& bars() {  // by bar window
  static auto* b = new std::map<HWND, Bar>;
  return *b;
}

Bar* bar_of(HWND bar_window) {
  auto it = bars().find(bar_window);
  return it == bars().end() ? nullptr : &it->second;
}

constexpr UINT kPressSoftKey = WM_USER + 410;  // wParam: 0 left, 1 right  // while a popup runs, soft keys are its keys

WindowSystem& ws() { return WindowSystem::instance(); }

// Made at the first paint and kept for the process, so it follows the metrics of that moment. The
// negative lfHeight asks for a character height: a bar 40 high gives -22.
HFONT bar_font() {
  static HFONT f = [] {
    LOGFONT lf;
    lf.lfHeight = -(screen_metrics().softkey_height * 11 / 20);
    lf.lfWeight = FW_BOLD;
    lf.lfCharSet = CHINESEBIG5_CHARSET;
    return CreateFontIndirect(&lf);
  }();
  return f;
}

// Top-level items 0 and 1 are the left and right keys. The pointer leads into the menu's items and
// is good only until that list changes or the menu is destroyed.
MenuEntry* soft_key(Bar& b, int index) {
  Menu* m = menu_from(b.menu);
  if (!m || index >= int(m->items.size())) return nullptr;
  return &m->items[std::size_t(index)];
}

void paint_bar(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r;
  GetClientRect(hwnd, &r);
  HBRUSH back = CreateSolidBrush(RGB(32, 64, 128));
  FillRect(dc, &r, back);
  DeleteObject(back);
  if (Bar* b = bar_of(hwnd)) {
    HGDIOBJ old = SelectObject(dc, bar_font());
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < 2; ++i) {
      MenuEntry* e = soft_key(*b, i);
      if (!e) continue;
      SetTextColor(dc, greyed(*e) ? RGB(128, 144, 176) : RGB(255, 255, 255));
      // On a bar 240 wide the left text gets 4 to 120 and the right text 120 to 236; longer text
      // ends in an ellipsis.
      RECT half{i == 0 ? 4 : r.right / 2, 0, i == 0 ? r.right / 2 : r.right - 4, r.bottom};
      DrawText(dc, e->text.c_str(), int(e->text.size()), &half,
               DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | (i == 0 ? DT_LEFT : DT_RIGHT));
    }
    SelectObject(dc, old);
  }
  EndPaint(hwnd, &ps);
}

// Searches the top level alone, so TB_GETBUTTONINFO and TB_SETBUTTONINFO do not reach entries
// inside a popup. The result just tells found from not found; the entry comes back through the
// last parameter.
Bar* bar_by_command(Bar& b, int id, MenuEntry** entry) {
  Menu* m = menu_from(b.menu);
  if (!m) return nullptr;
  for (MenuEntry& e : m->items)
    if (int(e.id) == id) {
      *entry = &e;
      return &b;
    }
  return nullptr;
}

LRESULT bar_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Bar* b = bar_of(hwnd);
  switch (msg) {
    case WM_PAINT: paint_bar(hwnd); return 0;
    case WM_DESTROY:
      if (b) {
        // b points into the map, so the menu must be released before the entry is erased.
        DestroyMenu(b->menu);
        bars().erase(hwnd);
      }
      return 0;
    case SHCMBM_GETMENU: return b ? reinterpret_cast<LRESULT>(b->menu) : 0;
    case SHCMBM_GETSUBMENU: {
      if (!b) return 0;
      Menu* m = menu_from(b->menu);
      if (!m) return 0;
      for (MenuEntry& e : m->items)
        if (e.submenu && int(e.id) == int(lp)) return reinterpret_cast<LRESULT>(menu_handle(e.submenu.get()));
      for (MenuEntry& e : m->items)  // a popup without its own id: the first
        if (e.submenu) return reinterpret_cast<LRESULT>(menu_handle(e.submenu.get()));
      return 0;
    }
    case SHCMBM_OVERRIDEKEY:
      if (!b || wp != VK_TBACK) return FALSE;
      // The low word of lp is a mask and the high word the values: bits outside the mask stay,
      // bits inside take the new value. Mask SHMBOF_NOTIFY with value 0 turns NOTIFY off and keeps
      // NODEFAULT.
      b->back_flags =
          (b->back_flags & ~LOWORD(std::uintptr_t(lp))) | (HIWORD(std::uintptr_t(lp)) & LOWORD(std::uintptr_t(lp)));
      return TRUE;
    case TB_GETBUTTONINFO:
    case TB_SETBUTTONINFO: {
      auto* info = reinterpret_cast<TBBUTTONINFO*>(lp);
      MenuEntry* e = nullptr;
      if (!b || !info || !bar_by_command(*b, int(wp), &e)) return -1;
      if (msg == TB_GETBUTTONINFO) {
        info->idCommand = int(e->id);
        if (info->dwMask & TBIF_STATE) info->fsState = greyed(*e) ? 0 : TBSTATE_ENABLED;
        if ((info->dwMask & TBIF_TEXT) && info->pszText && info->cchText > 0) {
          int n = std::min(int(e->text.size()), info->cchText - 1);
          std::copy_n(e->text.data(), n, info->pszText);
          info->pszText[n] = 0;
        }
        return 0;
      }
      if (info->dwMask & TBIF_STATE) {
        // greyed() looks at both flags, so enabling must clear both, while setting one is enough
        // to disable.
        if (info->fsState & TBSTATE_ENABLED)
          e->flags &= ~(MF_GRAYED | MF_DISABLED);
        else
          e->flags |= MF_GRAYED;
      }
      if ((info->dwMask & TBIF_TEXT) && info->pszText) e->text = info->pszText;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case kPressSoftKey: press_soft_key(int(wp), hwnd); return 0;
    case WM_LBUTTONUP: {
      RECT r;
      GetClientRect(hwnd, &r);
      press_soft_key(GET_X_LPARAM(lp) < r.right / 2 ? 0 : 1, hwnd);
      return 0;
    }
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}

}  // namespace

// The bar shown on the screen of the active window: the one whose owner is
// highest in the z-order there.
HWND active_bar() {
  Window* active = ws().active_top_level();
  if (!active) return nullptr;
  Window* root = ws().screen_root(active);
  auto tops = ws().top_levels();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    Window* t = *it;
    if (!t->visible_flag() || ws().screen_root(t) != root) continue;
    // A bar is itself a top-level window, so each window is tried as a bar first and then as the
    // owner of one.
    if (Bar* b = bar_of(t->handle)) return b->window;
    if (HWND bw = SHFindMenuBar(t->handle)) return bw;
  }
  return nullptr;
}

// A missing or greyed entry does nothing. An entry with a submenu runs its popup here and returns
// once that is left; a plain one is posted, so the owner handles it later from its queue.
void press_soft_key(int index, HWND bar_window) {
  Bar* b = bar_of(bar_window);
  if (!b) return;
  MenuEntry* e = soft_key(*b, index);
  if (!e || greyed(*e)) return;
  HWND owner = b->owner;
  if (e->submenu) {
    TrackPopupMenu(menu_handle(e->submenu.get()), TPM_BOTTOMALIGN | (index ? TPM_RIGHTALIGN : 0), 0, 0, 0, owner,
                   nullptr);
    return;
  }
  PostMessage(owner, WM_COMMAND, MAKEWPARAM(int(e->id), 0), 0);
}

// True marks the key as taken. While a popup runs everything is let through, since the popup's own
// loop reads the same keys. Releases of the soft keys are taken as well as presses, though only a
// press acts.
bool shell_key_filter(unsigned vk, bool down) {
  if (popup_running()) return false;
  if (vk == VK_TSOFT1 || vk == VK_TSOFT2) {
    if (down)
      if (HWND bar = active_bar()) press_soft_key(vk == VK_TSOFT1 ? 0 : 1, bar);
    return true;
  }
  if (vk == VK_TBACK) {
    HWND bar = active_bar();
    Bar* b = bar ? bar_of(bar) : nullptr;
    if (!b || !(b->back_flags & (SHMBOF_NODEFAULT | SHMBOF_NOTIFY))) return false;
    // The low word carries 0 for a press and 0x1000 for a release, the high word the key;
    // SHSendBackToFocusWindow reads that bit to choose the message. With SHMBOF_NODEFAULT alone
    // the key is taken and the owner hears nothing.
    if (b->back_flags & SHMBOF_NOTIFY) PostMessage(b->owner, WM_HOTKEY, 0, MAKELPARAM(down ? 0 : 0x1000, VK_TBACK));
    return true;
  }
  return false;
}

void draw_status_strip(Window* root, Surface& screen) {
  const ScreenMetrics& m = screen_metrics();
  Region all(screen.bounds());
  Rect strip{0, 0, m.width, m.status_height};
  screen.fill(all, strip, 0x203040);
  // The title of the highest visible window that is not a bar or popup.
  std::u16string title;
  // Each match overwrites the last, and the list runs from lowest to highest, so the topmost title
  // remains.
  for (Window* t : ws().top_levels())
    if (t->visible_flag() && ws().screen_root(t) == root && t->cls->name != kBarClass && t->cls->name != kPopupClass)
      title = t->text;
  LOGFONT lf;
  lf.lfHeight = -(m.status_height * 3 / 5);
  lf.lfWeight = FW_BOLD;
  lf.lfCharSet = CHINESEBIG5_CHARSET;
  auto font = Font::get(lf);
  font->draw(screen, Region(strip), 4, (m.status_height - font->height()) / 2, Font::decode(title.data(), title.size()),
             0xFFFFFF);
  // No bar: the band stays empty (dark), as on the device during a splash.
  bool has_bar = false;
  for (Window* t : ws().top_levels())
    if (t->visible_flag() && ws().screen_root(t) == root && t->cls->name == kBarClass) has_bar = true;
  if (!has_bar) screen.fill(all, m.softkey_area(), 0x203040);
}

void install_shell() {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASS wc;
  wc.lpfnWndProc = bar_proc;
  wc.lpszClassName = kBarClass;
  RegisterClass(&wc);
  ws().key_filter = shell_key_filter;
  ws().char_filter = [](char16_t c) { return take_picking_digit(c); };
  ws().draw_softkeys = draw_status_strip;
}

std::string describe_softkey_bars() {
  std::ostringstream out;
  for (auto& [window, b] : bars()) {
    Window* owner = ws().get(b.owner);
    out << "softkeys of " << (owner ? platform::utf8FromUtf16(owner->cls->name) : std::string("?"));
    out << (b.back_flags ? " back-override" : "") << "\n";
    Menu* m = menu_from(b.menu);
    if (!m) continue;
    std::function<void(Menu*, int)> walk = [&](Menu* menu, int depth) {
      for (MenuEntry& e : menu->items) {
        out << std::string(std::size_t(depth) * 2, ' ') << "[" << e.id << "] \"" << platform::utf8FromUtf16(e.text)
            << "\"";
        if (greyed(e)) out << " greyed";
        if (e.flags & MF_CHECKED) out << " checked";
        if (e.flags & MF_SEPARATOR) out << " separator";
        out << "\n";
        if (e.submenu) walk(e.submenu.get(), depth + 1);
      }
    };
    walk(m, 1);
  }
  return out.str();
}

}  // namespace platform::gui

using namespace platform::gui;

BOOL SHCreateMenuBar(SHMENUBARINFO* info) {
  install_shell();
  if (!info || !ws().get(info->hwndParent)) return FALSE;
  // The menu is loaded before the old bar goes, so a wrong id leaves the owner with the bar it
  // had.
  HMENU menu = LoadMenu(info->hInstRes, info->nToolBarId);
  if (!menu_from(menu)) return FALSE;
  if (HWND old = SHFindMenuBar(info->hwndParent)) DestroyWindow(old);
  Rect band = screen_metrics().softkey_area();
  Bar b;
  b.owner = info->hwndParent;
  b.menu = menu;
  HWND bar = CreateWindow(kBarClass, u"", 0, band.left, band.top, band.width(), band.height(), info->hwndParent,
                          nullptr, nullptr, nullptr);
  if (!bar) {
    // No Bar is stored yet, so bar_proc cannot have released the menu; it must be done here.
    DestroyMenu(menu);
    return FALSE;
  }
  b.window = bar;
  // Stored before the bar is shown, since painting and input find the menu through bars().
  // SW_SHOWNA then shows it without activating it.
  bars()[bar] = b;
  ShowWindow(bar, SW_SHOWNA);
  info->hwndMB = bar;
  return TRUE;
}

HWND SHFindMenuBar(HWND owner) {
  for (auto& [window, b] : bars())
    if (b.owner == owner) return window;
  return nullptr;
}

void SHSendBackToFocusWindow(UINT, WPARAM, LPARAM lParam) {
  HWND focus = GetFocus();
  if (!focus) return;
  bool up = (LOWORD(std::uintptr_t(lParam)) & 0x1000) != 0;
  SendMessage(focus, up ? WM_KEYUP : WM_KEYDOWN, VK_TBACK, up ? LPARAM(0xC0000001) : 1);
}

// The position and rectangle are not used; of the alignment flags, just TPM_RIGHTALIGN reaches
// run_popup. With TPM_RETURNCMD the picked id is returned and nothing is posted, 0 meaning no
// pick. Otherwise a picked id is posted as WM_COMMAND and the result is 1, picked or not.
int TrackPopupMenu(HMENU menu, UINT flags, int, int, int, HWND owner, const RECT*) {
  install_shell();
  Menu* m = menu_from(menu);
  if (!m) return 0;
  int id = run_popup(m, owner, (flags & TPM_RIGHTALIGN) != 0, 0);
  if (flags & TPM_RETURNCMD) return id;
  if (id) PostMessage(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
  return 1;
}
