// Popup menus: a menu's items in a window over the soft-key band, run in a
// nested loop until an item is picked or the popup is left.
#include <algorithm>

#include "popup_menu.h"
#include "platform/win_gdi.h"
#include "platform/win_user.h"
#include "screen_metrics.h"
#include "modal_scope.h"
#include "window_system.h"

namespace platform::gui {
namespace {

// Number of popups now open, counting nested submenus; run_popup raises it before creating the
// window and lowers it after the loop.
int g_popup_depth = 0;
char16_t g_swallow_char = 0;  // the digit that picked a menu item: its character goes nowhere

// Created on first use and shared by all popups, so paint_popup must not delete it. The size
// follows the screen width at that first call.
HFONT menu_font() {
  static HFONT f = [] {
    LOGFONT lf;
    lf.lfHeight = -(screen_metrics().width >= 240 ? 14 : 12);
    lf.lfCharSet = CHINESEBIG5_CHARSET;
    return CreateFontIndirect(&lf);
  }();
  return f;
}

// Lives on the stack of run_popup for as long as the loop runs. If the window vanishes before a
// choice is made, result stays -1 and run_popup reports 0.
struct Popup {
  Menu* menu;
  int selected = 0;
  int result = -1;  // -1 running, 0 left, else the id
  bool done = false;
};

// Painting, hit testing and the window height all use this value, so they must keep sharing it.
int item_height() { return screen_metrics().width >= 240 ? 20 : 16; }

bool selectable(const MenuEntry& e) { return !(e.flags & MF_SEPARATOR) && !greyed(e); }

void paint_popup(HWND hwnd, Popup& p) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(dc, &r, GetStockObject(WHITE_BRUSH));
  FrameRect(dc, &r, GetStockObject(BLACK_BRUSH));
  HGDIOBJ old = SelectObject(dc, menu_font());
  SetBkMode(dc, TRANSPARENT);
  int h = item_height();
  for (std::size_t i = 0; i < p.menu->items.size(); ++i) {
    const MenuEntry& e = p.menu->items[i];
    // Rows start one pixel down to leave room for the frame: with a height of 20, row 2 spans 41
    // to 61.
    RECT row{1, 1 + int(i) * h, r.right - 1, 1 + int(i + 1) * h};
    if (e.flags & MF_SEPARATOR) {
      RECT line{4, (row.top + row.bottom) / 2, r.right - 4, (row.top + row.bottom) / 2 + 1};
      FillRect(dc, &line, GetStockObject(GRAY_BRUSH));
      continue;
    }
    bool sel = int(i) == p.selected;
    if (sel) FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, greyed(e) ? GetSysColor(COLOR_GRAYTEXT) : sel ? GetSysColor(COLOR_HIGHLIGHTTEXT) : 0);
    std::u16string label;
    // Numbers count every row, separators included, because the key handler turns a digit straight
    // into an index: '3' is always items[2].
    if (i < 9) label = std::u16string(1, char16_t(u'1' + i)) + u" ";
    label += e.text;
    RECT text = row;
    text.left += 14;
    DrawText(dc, label.c_str(), int(label.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    if (e.flags & MF_CHECKED) {
      RECT mark{4, row.top + h / 2 - 3, 10, row.top + h / 2 + 3};
      FillRect(dc, &mark, GetStockObject(sel ? WHITE_BRUSH : BLACK_BRUSH));
    }
    if (e.submenu) {
      RECT arrow{r.right - 10, row.top + h / 2 - 3, r.right - 6, row.top + h / 2 + 3};
      FillRect(dc, &arrow, GetStockObject(sel ? WHITE_BRUSH : BLACK_BRUSH));
    }
  }
  SelectObject(dc, old);
  EndPaint(hwnd, &ps);
}

// Acts on the selected row. A plain item stores its id and ends the loop; a submenu runs its own
// nested loop right here, and this call returns only when that popup has closed.
void activate(HWND hwnd, Popup& p, HWND owner, bool right_align, int depth) {
  if (p.selected < 0 || p.selected >= int(p.menu->items.size())) return;
  MenuEntry& e = p.menu->items[std::size_t(p.selected)];
  if (!selectable(e)) return;
  if (e.submenu) {
    int r = run_popup(e.submenu.get(), owner, right_align, depth + 1);
    // A picked id is passed up, so each open level closes in turn. Zero means the submenu was
    // left, and this popup stays open and takes the keys again.
    if (r != 0) {
      p.result = r;
      p.done = true;
    } else {
      SetFocus(hwnd);
    }
    return;
  }
  p.result = int(e.id);
  p.done = true;
}

struct PopupContext {
  Popup* popup;
  HWND owner;
  bool right_align;
  int depth;
};

LRESULT popup_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* ctx = reinterpret_cast<PopupContext*>(GetWindowLongPtr(hwnd, GWL_USERDATA));
  if (msg == WM_CREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
    SetWindowLongPtr(hwnd, GWL_USERDATA, reinterpret_cast<std::intptr_t>(cs->lpCreateParams));
    return 0;
  }
  // Messages that arrive before WM_CREATE has stored the context end up here.
  if (!ctx) return DefWindowProc(hwnd, msg, wp, lp);
  Popup& p = *ctx->popup;
  int n = int(p.menu->items.size());
  switch (msg) {
    case WM_PAINT: paint_popup(hwnd, p); return 0;
    case WM_KEYDOWN:
      switch (wp) {
        case VK_UP:
        case VK_DOWN: {
          int step = wp == VK_UP ? -1 : 1;
          for (int k = 0, i = p.selected; k < n; ++k) {
            // Adding n keeps the remainder from going negative: moving up from row 0 of 4 gives (0
            // - 1 + 4) % 4 = 3. Separators are skipped but greyed rows are not; activate refuses
            // those. After n tries the selection stays as it was.
            i = (i + step + n) % n;
            if (!(p.menu->items[std::size_t(i)].flags & MF_SEPARATOR)) {
              p.selected = i;
              break;
            }
          }
          InvalidateRect(hwnd, nullptr, TRUE);
          return 0;
        }
        case VK_RETURN:
        case VK_TSOFT1:
        case VK_RIGHT: activate(hwnd, p, ctx->owner, ctx->right_align, ctx->depth); return 0;
        case VK_LEFT:
        case VK_TBACK:
        case VK_TSOFT2:
          p.result = 0;
          p.done = true;
          return 0;
        default:
          if (wp >= '1' && wp <= '9' && int(wp - '1') < n) {
            // Set before activate, which may run a submenu's loop in which the digit's character
            // message already arrives.
            g_swallow_char = char16_t(wp);
            p.selected = int(wp - '1');
            activate(hwnd, p, ctx->owner, ctx->right_align, ctx->depth);
          }
          return 0;
      }
    case WM_LBUTTONUP: {
      int i = GET_Y_LPARAM(lp) / item_height();
      if (i >= 0 && i < n) {
        p.selected = i;
        activate(hwnd, p, ctx->owner, ctx->right_align, ctx->depth);
      }
      return 0;
    }
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}

}  // namespace

int run_popup(Menu* menu, HWND owner, bool right_align, int depth) {
  static bool registered = false;
  if (!registered) {
    WNDCLASS wc;
    wc.lpfnWndProc = popup_proc;
    wc.lpszClassName = kPopupClass;
    RegisterClass(&wc);
    registered = true;
  }
  if (!menu) return 0;
  // The owner may still change the items (grey, check) before they show.
  if (owner) SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu_handle(menu)), depth);
  // Tested only after WM_INITMENUPOPUP, since the owner may fill or empty the menu while handling
  // it.
  if (menu->items.empty()) return 0;
  if (owner && WindowSystem::instance().get(owner))
    owner = WindowSystem::instance().top_level_of(WindowSystem::instance().get(owner))->handle;
  Popup p{menu};
  while (p.selected < int(menu->items.size()) && !selectable(menu->items[std::size_t(p.selected)])) ++p.selected;
  // With nothing selectable, the first row is highlighted, but activate ignores it.
  if (p.selected >= int(menu->items.size())) p.selected = 0;
  const ScreenMetrics& m = screen_metrics();
  // Each level is 8 pixels narrower. On a 240 pixel screen, left aligned, level 0 spans 0 to 180
  // and level 1 spans 8 to 180; right aligned, they span 60 to 240 and 60 to 232.
  int width = m.width * 3 / 4 - depth * 8;
  int height = int(menu->items.size()) * item_height() + 2;
  Rect work = m.work_area();
  int x = right_align ? m.width - width - depth * 8 : depth * 8;
  // The popup sits at the bottom of the work area, 8 pixels higher per level; one too tall is held
  // at the top edge.
  int y = std::max(work.top, work.bottom - height - depth * 8);
  PopupContext ctx{&p, owner, right_align, depth};
  // Must come before CreateWindow to remember the old focus, and after p and ctx so that it is
  // destroyed first: its destructor destroys the window, whose procedure still uses both.
  ModalScope modal;
  ++g_popup_depth;
  HWND hwnd = CreateWindow(kPopupClass, u"", WS_VISIBLE, x, y, width, height, owner, nullptr, nullptr, &ctx);
  SetFocus(hwnd);
  modal.run(hwnd, [&] { return p.done || !IsWindow(hwnd); });
  --g_popup_depth;
  return p.result < 0 ? 0 : p.result;
}

bool popup_running() { return g_popup_depth > 0; }

// Works once: any character clears the stored digit, matching or not, so the same digit typed
// later is not lost.
bool take_picking_digit(char16_t c) {
  bool swallow = c == g_swallow_char;
  g_swallow_char = 0;
  return swallow;
}

}  // namespace platform::gui
