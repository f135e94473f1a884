// Report-style list views: rows of items with a text per column, images,
// state images, item data, selection and focus, owner drawing.
#include <algorithm>
#include <string>
#include <vector>

#include "control_base.h"

namespace platform::gui {
namespace {

// Keeps the state of report-style list views per window and answers their messages. list_view_proc
// looks up the window's ListView and changes it; paint later draws rows from that state, beginning
// at the scroll position. Selection and focus changes made by keys, clicks or state messages pass
// through set_state, which keeps the single-item rules and tells the parent. Rows have no stored
// positions: drawing, hit testing and scrolling each derive them from the top index and
// row_height, so these must agree.
struct Item {
  std::vector<std::u16string> texts;  // by column
  int image = -1;
  UINT state = 0;
  LPARAM data = 0;
};

struct ListView {
  std::vector<Item> items;
  std::vector<int> column_widths;
  // Handles given by the program and used at each paint; nothing here destroys them, so they must
  // outlive their use by the view.
  HIMAGELIST small = nullptr, state = nullptr;
  DWORD ex_style = 0;
  // Index of the first row drawn; scrolling is by whole rows.
  int top = 0;
  COLORREF background = RGB(255, 255, 255);
};
ControlStates<ListView> g_views;

// The height is the font's plus 2, raised to the taller of the two image lists: a 16-pixel font
// gives 18, or 32 with 32-pixel images. It is measured anew on each call, so a changed font or
// image list needs no further update. The result is at least 1 because callers divide by it.
int row_height(HWND h, ListView& v) {
  HDC dc = GetDC(h);
  HGDIOBJ old = SelectObject(dc, control_font(h));
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(h, dc);
  int height = tm.tmHeight + 2;
  int cx, cy;
  if (v.small && ImageList_GetIconSize(v.small, &cx, &cy)) height = std::max(height, cy);
  if (v.state && ImageList_GetIconSize(v.state, &cx, &cy)) height = std::max(height, cy);
  return std::max(height, 1);
}

// Counts whole rows only: 100 pixels with 18-pixel rows give 5. A very low window still counts as
// one row, so ensure_visible and the page keys have a step to work with.
int rows_per_page(HWND h, ListView& v) {
  RECT r;
  GetClientRect(h, &r);
  return std::max(1, int(r.bottom / row_height(h, v)));
}

// The parent handles the notification before this returns, and its answer is passed back; without
// a parent the result is 0.
LRESULT notify(HWND h, UINT code, int item, UINT new_state = 0, UINT old_state = 0) {
  NMLISTVIEW nm;
  nm.hdr = {h, std::uintptr_t(GetDlgCtrlID(h)), code};
  nm.iItem = item;
  nm.uNewState = new_state;
  nm.uOldState = old_state;
  nm.uChanged = LVIF_STATE;
  HWND parent = GetParent(h);
  return parent ? SendMessage(parent, WM_NOTIFY, WPARAM(GetDlgCtrlID(h)), reinterpret_cast<LPARAM>(&nm)) : 0;
}

// Changes only the bits in mask. Focusing or selecting an item first clears the bit elsewhere
// through a nested call with state 0, which cannot nest further. Moving both bits from item 2 to 3
// under single selection sends three notifications: 2 loses focus, 2 loses selection, then 3 gains
// both.
void set_state(HWND h, ListView& v, int i, UINT state, UINT mask) {
  Item& it = v.items[std::size_t(i)];
  UINT old = it.state;
  // One focused and (single selection) one selected item at a time.
  if ((mask & state & LVIS_FOCUSED))
    for (std::size_t k = 0; k < v.items.size(); ++k)
      if (int(k) != i && (v.items[k].state & LVIS_FOCUSED)) set_state(h, v, int(k), 0, LVIS_FOCUSED);
  if ((mask & state & LVIS_SELECTED) && (GetWindowLong(h, GWL_STYLE) & LVS_SINGLESEL))
    for (std::size_t k = 0; k < v.items.size(); ++k)
      if (int(k) != i && (v.items[k].state & LVIS_SELECTED)) set_state(h, v, int(k), 0, LVIS_SELECTED);
  it.state = (it.state & ~mask) | (state & mask);
  // Setting a state the item already has neither repaints nor notifies.
  if (it.state != old) {
    InvalidateRect(h, nullptr, TRUE);
    notify(h, LVN_ITEMCHANGED, i, it.state, old);
  }
}

// Scrolls by the least amount that shows row i whole. With 5 rows per page and top 0, asking for
// row 7 sets top to 3, so rows 3 to 7 show.
void ensure_visible(HWND h, ListView& v, int i) {
  int rows = rows_per_page(h, v);
  if (i < v.top) v.top = i;
  if (i >= v.top + rows) v.top = i - rows + 1;
  v.top = std::max(0, v.top);
  InvalidateRect(h, nullptr, TRUE);
}

// The row that keyboard movement starts from: the focused one, else the first selected one, else
// -1.
int focused(const ListView& v) {
  for (std::size_t i = 0; i < v.items.size(); ++i)
    if (v.items[i].state & LVIS_FOCUSED) return int(i);
  for (std::size_t i = 0; i < v.items.size(); ++i)
    if (v.items[i].state & LVIS_SELECTED) return int(i);
  return -1;
}

void move_to(HWND h, ListView& v, int i) {
  // An empty list has no valid range to clamp to: the upper bound would be -1, below the lower.
  if (v.items.empty()) return;
  // Callers may pass indexes outside the list: page up from row 3 with 10 rows per page asks for
  // -7 and lands on 0.
  i = std::clamp(i, 0, int(v.items.size()) - 1);
  set_state(h, v, i, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
  ensure_visible(h, v, i);
}

void paint(HWND h, ListView& v) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT r;
  GetClientRect(h, &r);
  // The whole client area is filled here because WM_ERASEBKGND does no erasing.
  HBRUSH back = CreateSolidBrush(v.background);
  FillRect(dc, &r, back);
  DeleteObject(back);
  HGDIOBJ old = SelectObject(dc, control_font(h));
  SetBkMode(dc, TRANSPARENT);
  int rh = row_height(h, v);
  bool owner_draw = (GetWindowLong(h, GWL_STYLE) & LVS_OWNERDRAWFIXED) != 0;
  bool has_focus = GetFocus() == h;
  // Runs until y reaches the bottom edge, so a partly visible last row is drawn although
  // rows_per_page does not count it.
  for (int i = v.top, y = 0; i < int(v.items.size()) && y < r.bottom; ++i, y += rh) {
    Item& it = v.items[std::size_t(i)];
    RECT row{0, y, r.right, y + rh};
    // Without the keyboard focus the selection shows only under LVS_SHOWSELALWAYS, which is why
    // focus changes repaint the view.
    bool sel = (it.state & LVIS_SELECTED) && (has_focus || (GetWindowLong(h, GWL_STYLE) & LVS_SHOWSELALWAYS));
    // The parent draws the entire row, images and texts included; the view supplies only the
    // background, the rectangle and the item's data.
    if (owner_draw) {
      DRAWITEMSTRUCT di;
      di.CtlType = ODT_LISTVIEW;
      di.CtlID = UINT(GetDlgCtrlID(h));
      di.itemID = UINT(i);
      di.itemState = (sel ? ODS_SELECTED : 0) | ((it.state & LVIS_FOCUSED) && has_focus ? ODS_FOCUS : 0);
      di.hwndItem = h;
      di.hDC = dc;
      di.rcItem = row;
      di.itemData = std::uintptr_t(it.data);
      SendMessage(GetParent(h), WM_DRAWITEM, WPARAM(GetDlgCtrlID(h)), reinterpret_cast<LPARAM>(&di));
      continue;
    }
    int x = 2;
    // The state image number sits in bits 12 to 15 and counts from 1, with 0 for none: state
    // 0x2000 gives 2, which draws image 1 of the list.
    UINT state_image = (it.state & LVIS_STATEIMAGEMASK) >> 12;
    int cx, cy;
    if (v.state && state_image > 0 && ImageList_GetIconSize(v.state, &cx, &cy)) {
      ImageList_Draw(v.state, int(state_image) - 1, dc, x, y + (rh - cy) / 2, ILD_NORMAL);
      x += cx + 2;
    }
    if (v.small && ImageList_GetIconSize(v.small, &cx, &cy)) {
      if (it.image >= 0) ImageList_Draw(v.small, it.image, dc, x, y + (rh - cy) / 2, ILD_NORMAL);
      // The space is taken even for an item without an image, so texts line up across rows.
      x += cx + 2;
    }
    RECT hl{(v.ex_style & LVS_EX_FULLROWSELECT) ? 0 : x, y, r.right, y + rh};
    if (sel) FillRect(dc, &hl, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, sel ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_WINDOWTEXT));
    // A view without columns still gets one cell, which takes the rest of the row.
    for (std::size_t c = 0; c < std::max<std::size_t>(1, v.column_widths.size()); ++c) {
      int w = c < v.column_widths.size() ? v.column_widths[c] : r.right - x;
      // The last column reaches at least the right edge: widths 100 and 50 starting at x 2 in a
      // 300-pixel view give cells 2 to 102 and 102 to 300.
      RECT cell{x, y, c + 1 == v.column_widths.size() ? std::max<LONG>(x + w, r.right) : x + w, y + rh};
      if (c < it.texts.size()) DrawText(dc, it.texts[c].c_str(), -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
      x += w;
    }
    if ((it.state & LVIS_FOCUSED) && has_focus) DrawFocusRect(dc, &hl);
  }
  SelectObject(dc, old);
  EndPaint(h, &ps);
}

// Columns outside 0 to 64 are ignored, which bounds how far a row can grow. Setting column 3 of a
// row with one text adds empty texts between; a null text stores an empty one.
void set_text(Item& it, int column, const WCHAR* text) {
  if (column < 0 || column > 64) return;
  if (it.texts.size() <= std::size_t(column)) it.texts.resize(std::size_t(column) + 1);
  it.texts[std::size_t(column)] = text ? text : u"";
}

LRESULT get_item(ListView& v, LVITEM* item) {
  if (!item || item->iItem < 0 || item->iItem >= int(v.items.size())) return FALSE;
  Item& it = v.items[std::size_t(item->iItem)];
  if ((item->mask & LVIF_TEXT) && item->pszText && item->cchTextMax > 0) {
    std::u16string t = std::size_t(item->iSubItem) < it.texts.size() ? it.texts[std::size_t(item->iSubItem)] : u"";
    // Leaves room for the terminator: with cchTextMax 5, "Report" is returned as "Repo".
    int n = std::min(int(t.size()), item->cchTextMax - 1);
    std::copy_n(t.data(), n, item->pszText);
    item->pszText[n] = 0;
  }
  if (item->mask & LVIF_IMAGE) item->iImage = it.image;
  if (item->mask & LVIF_PARAM) item->lParam = it.data;
  if (item->mask & LVIF_STATE) item->state = it.state & item->stateMask;
  return TRUE;
}

LRESULT list_view_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // The state exists only between WM_CREATE and WM_DESTROY, so cases that use v check it first.
  ListView* v = g_views.get(h);
  auto* item = reinterpret_cast<LVITEM*>(lp);
  switch (msg) {
    case WM_CREATE: g_views.make(h); return 0;
    case WM_DESTROY: g_views.drop(h); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
      if (v) paint(h, *v);
      return 0;
    // Keeps a dialog from using the arrow keys to move between its controls.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(h, nullptr, TRUE); return 0;
    case LVM_SETBKCOLOR:
      if (v) v->background = COLORREF(lp);
      return TRUE;
    case LVM_SETIMAGELIST: {
      if (!v) return 0;
      HIMAGELIST& slot = wp == LVSIL_STATE ? v->state : v->small;
      HIMAGELIST old = slot;
      slot = reinterpret_cast<HIMAGELIST>(lp);
      InvalidateRect(h, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(old);
    }
    case LVM_SETEXTENDEDLISTVIEWSTYLE:
      if (!v) return 0;
      {
        // A zero mask means that all style bits are replaced.
        DWORD mask = wp ? DWORD(wp) : 0xFFFFFFFF;
        DWORD old = v->ex_style;
        v->ex_style = (v->ex_style & ~mask) | (DWORD(lp) & mask);
        return old;
      }
    case LVM_INSERTCOLUMN: {
      auto* col = reinterpret_cast<LVCOLUMN*>(lp);
      if (!v || !col) return -1;
      std::size_t at = std::min<std::size_t>(wp, v->column_widths.size());
      v->column_widths.insert(v->column_widths.begin() + std::ptrdiff_t(at), (col->mask & LVCF_WIDTH) ? col->cx : 100);
      return LRESULT(at);
    }
    case LVM_SETCOLUMNWIDTH:
      if (!v || wp >= v->column_widths.size()) return FALSE;
      v->column_widths[wp] = int(lp);
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    case LVM_GETITEMCOUNT: return v ? LRESULT(v->items.size()) : 0;
    case LVM_INSERTITEM: {
      if (!v || !item || item->iItem < 0) return -1;
      // An index past the end appends, so the caller must take the item's position from the return
      // value.
      std::size_t at = std::min<std::size_t>(std::size_t(item->iItem), v->items.size());
      Item it;
      if (item->mask & LVIF_TEXT) set_text(it, 0, item->pszText);
      if (item->mask & LVIF_IMAGE) it.image = item->iImage;
      if (item->mask & LVIF_PARAM) it.data = item->lParam;
      if (item->mask & LVIF_STATE) it.state = item->state & item->stateMask;
      v->items.insert(v->items.begin() + std::ptrdiff_t(at), std::move(it));
      InvalidateRect(h, nullptr, TRUE);
      return LRESULT(at);
    }
    case LVM_SETITEM:
    case LVM_SETITEMTEXT: {
      // LVM_SETITEMTEXT carries the row in wp and ignores the structure's iItem and mask.
      int index = msg == LVM_SETITEMTEXT ? int(wp) : (item ? item->iItem : -1);
      if (!v || !item || index < 0 || index >= int(v->items.size())) return FALSE;
      Item& it = v->items[std::size_t(index)];
      if (msg == LVM_SETITEMTEXT || (item->mask & LVIF_TEXT)) set_text(it, item->iSubItem, item->pszText);
      if (msg == LVM_SETITEM) {
        if (item->mask & LVIF_IMAGE) it.image = item->iImage;
        if (item->mask & LVIF_PARAM) it.data = item->lParam;
        if (item->mask & LVIF_STATE) set_state(h, *v, index, item->state, item->stateMask);
      }
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case LVM_GETITEM: return v ? get_item(*v, item) : FALSE;
    case LVM_GETITEMTEXT: {
      if (!v || !item) return 0;
      // Works on a copy so that the caller's iItem and mask stay as they were; the text still
      // lands in the caller's buffer, which the copy points to.
      LVITEM copy = *item;
      copy.iItem = int(wp);
      copy.mask = LVIF_TEXT;
      if (!get_item(*v, &copy)) return 0;
      return copy.pszText ? LRESULT(std::char_traits<char16_t>::length(copy.pszText)) : 0;
    }
    case LVM_DELETEITEM:
      if (!v || wp >= v->items.size()) return FALSE;
      v->items.erase(v->items.begin() + std::ptrdiff_t(wp));
      // Keeps top on an existing row: with 10 items and top 9, deleting one moves top to 8.
      v->top = std::min(v->top, std::max(0, int(v->items.size()) - 1));
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    case LVM_DELETEALLITEMS:
      if (!v) return FALSE;
      v->items.clear();
      v->top = 0;
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    case LVM_GETNEXTITEM: {
      if (!v) return -1;
      UINT want = UINT(lp) & (LVNI_FOCUSED | LVNI_SELECTED);
      // The search starts after wp, so -1 includes the first item. When both flags are asked for,
      // an item must have both; with neither, the next item matches.
      for (int i = int(std::intptr_t(wp)) + 1; i < int(v->items.size()); ++i) {
        UINT s = v->items[std::size_t(i)].state;
        if (((want & LVNI_FOCUSED) && !(s & LVIS_FOCUSED)) || ((want & LVNI_SELECTED) && !(s & LVIS_SELECTED))) continue;
        return i;
      }
      return -1;
    }
    case LVM_SETITEMSTATE: {
      if (!v || !item) return FALSE;
      if (std::intptr_t(wp) == -1) {
        for (std::size_t i = 0; i < v->items.size(); ++i) set_state(h, *v, int(i), item->state, item->stateMask);
        return TRUE;
      }
      if (wp >= v->items.size()) return FALSE;
      set_state(h, *v, int(wp), item->state, item->stateMask);
      return TRUE;
    }
    case LVM_GETITEMSTATE: return v && wp < v->items.size() ? LRESULT(v->items[wp].state & UINT(lp)) : 0;
    case LVM_ENSUREVISIBLE:
      if (!v || wp >= v->items.size()) return FALSE;
      ensure_visible(h, *v, int(wp));
      return TRUE;
    case LVM_GETTOPINDEX: return v ? v->top : 0;
    case LVM_GETCOUNTPERPAGE: return v ? rows_per_page(h, *v) : 0;
    case LVM_GETITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lp);
      if (!v || !r || wp >= v->items.size()) return FALSE;
      RECT c;
      GetClientRect(h, &c);
      // Rows scrolled off above get negative coordinates: item 1 with top 3 and 18-pixel rows
      // spans -36 to -18.
      int rh = row_height(h, *v);
      *r = {0, (int(wp) - v->top) * rh, c.right, (int(wp) - v->top + 1) * rh};
      return TRUE;
    }
    case WM_KEYDOWN: {
      if (!v) return 0;
      NMLVKEYDOWN kd;
      kd.hdr = {h, std::uintptr_t(GetDlgCtrlID(h)), LVN_KEYDOWN};
      kd.wVKey = WORD(wp);
      if (HWND parent = GetParent(h)) SendMessage(parent, WM_NOTIFY, WPARAM(GetDlgCtrlID(h)), reinterpret_cast<LPARAM>(&kd));
      // Read after the parent has handled LVN_KEYDOWN, so a focus change it made there counts.
      int f = focused(*v);
      switch (wp) {
        case VK_UP: move_to(h, *v, f < 0 ? 0 : f - 1); break;
        case VK_DOWN: move_to(h, *v, f < 0 ? 0 : f + 1); break;
        case VK_PRIOR: move_to(h, *v, f - rows_per_page(h, *v)); break;
        case VK_NEXT: move_to(h, *v, f + rows_per_page(h, *v)); break;
        case VK_HOME: move_to(h, *v, 0); break;
        case VK_END: move_to(h, *v, int(v->items.size()) - 1); break;
        case VK_RETURN: {
          NMHDR nm{h, std::uintptr_t(GetDlgCtrlID(h)), NM_RETURN};
          if (HWND parent = GetParent(h)) SendMessage(parent, WM_NOTIFY, WPARAM(GetDlgCtrlID(h)), reinterpret_cast<LPARAM>(&nm));
          break;
        }
        default: break;
      }
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (!v) return 0;
      SetFocus(h);
      // With top 3 and 18-pixel rows, a click at y 40 hits row 3 + 2 = 5.
      int i = v->top + GET_Y_LPARAM(lp) / row_height(h, *v);
      if (i >= 0 && i < int(v->items.size())) move_to(h, *v, i);
      // Sent after move_to, so the parent's click handler already finds the new selection.
      notify(h, msg == WM_LBUTTONDOWN ? NM_CLICK : NM_DBLCLK, i);
      return 0;
    }
    default: return DefWindowProc(h, msg, wp, lp);
  }
}

}  // namespace

void register_list_view() {
  WNDCLASS wc;
  wc.lpfnWndProc = list_view_proc;
  wc.lpszClassName = WC_LISTVIEW;
  RegisterClass(&wc);
}

void register_controls() {
  static bool done = false;
  // Later calls do nothing, so each window class is registered once per process.
  if (done) return;
  done = true;
  register_edit();
  register_static_and_button();
  register_list_box_and_up_down();
  register_list_view();
}

}  // namespace platform::gui
