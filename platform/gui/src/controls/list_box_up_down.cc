// List boxes and the up-down controls that spin them.
#include <algorithm>
#include <string>
#include <vector>

#include "control_base.h"
#include "painter.h"

namespace platform::gui {
namespace {

// State of one list box. selected is -1 when nothing is selected, and top is the index of the
// first row painted.
struct ListBox {
  std::vector<std::u16string> items;
  int selected = -1;
  int top = 0;
};
ControlStates<ListBox> g_lists;

// Measures the control's font on a borrowed DC and puts the old font back before releasing it. The
// result is at least 1 because select divides by it.
int row_height(HWND h) {
  HDC dc = GetDC(h);
  HGDIOBJ old = SelectObject(dc, control_font(h));
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(h, dc);
  return std::max<LONG>(tm.tmHeight, 1);
}

// Accepts -1 to clear the selection and ignores other indexes outside the list. It scrolls only as
// far as needed to bring the row into view.
void select(HWND h, ListBox& l, int i, bool notify) {
  if (i < -1 || i >= int(l.items.size())) return;
  l.selected = i;
  RECT r;
  GetClientRect(h, &r);
  int rows = std::max(1, int(r.bottom / row_height(h)));
  if (i >= 0 && i < l.top) l.top = i;
  // Puts the row last on the page: with 5 rows, top 0 and i 7, top becomes 3 and rows 3 to 7 show.
  if (i >= l.top + rows) l.top = i - rows + 1;
  InvalidateRect(h, nullptr, TRUE);
  // Keyboard moves pass notify as true, while LB_SETCURSEL passes false, so a selection set by
  // message is not reported back.
  if (notify && (GetWindowLong(h, GWL_STYLE) & LBS_NOTIFY)) notify_command(h, LBN_SELCHANGE);
}

void paint_list(HWND h, const ListBox& l) {
  ScopedPaint paint(h);
  HDC dc = paint.dc();
  RECT r;
  GetClientRect(h, &r);
  HBRUSH back = parent_colours(h, dc, WM_CTLCOLORSTATIC, GetStockObject(WHITE_BRUSH));
  FillRect(dc, &r, back);
  // Kept from before the loop, because the loop changes the DC's text colour for the selected row
  // and has to restore it for the others.
  COLORREF text = GetTextColor(dc);
  ScopedSelect font(dc, control_font(h));
  SetBkMode(dc, TRANSPARENT);
  int rh = row_height(h);
  // Stops at the first row that starts below the client area, so a row cut off by the bottom edge
  // is still painted.
  for (int i = l.top, y = 0; i < int(l.items.size()) && y < r.bottom; ++i, y += rh) {
    RECT row{0, y, r.right, y + rh};
    bool sel = i == l.selected;
    if (sel) FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, sel ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
    row.left += 2;
    DrawText(dc, l.items[std::size_t(i)].c_str(), -1, &row, DT_SINGLELINE | DT_VCENTER);
  }
}

LRESULT list_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  ListBox* l = g_lists.get(h);
  switch (msg) {
    case WM_CREATE: g_lists.make(h); return 0;
    case WM_DESTROY: g_lists.drop(h); return 0;
    // paint_list fills the whole client area itself, so the background counts as erased already.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
      // Without state there is nothing to draw, but the window must still be validated or WM_PAINT
      // would keep coming.
      if (l)
        paint_list(h, *l);
      else
        ValidateRect(h, nullptr);
      return 0;
    case WM_GETDLGCODE: return 0;
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      if (!l || !lp) return LB_ERR;
      // Adding, or inserting at a negative index, appends. With 3 items, index 3 also appends and
      // index 4 fails.
      std::size_t at = msg == LB_ADDSTRING || std::intptr_t(wp) < 0 ? l->items.size() : std::size_t(wp);
      if (at > l->items.size()) return LB_ERR;
      l->items.insert(l->items.begin() + std::ptrdiff_t(at), reinterpret_cast<const WCHAR*>(lp));
      InvalidateRect(h, nullptr, TRUE);
      return LRESULT(at);
    }
    case LB_DELETESTRING:
      if (!l || wp >= l->items.size()) return LB_ERR;
      l->items.erase(l->items.begin() + std::ptrdiff_t(wp));
      // Keeps the selection inside the shortened list: with 3 items and index 2 selected, deleting
      // the last gives 1. Emptying the list gives -1, which means no selection.
      if (l->selected >= int(l->items.size())) l->selected = int(l->items.size()) - 1;
      InvalidateRect(h, nullptr, TRUE);
      return LRESULT(l->items.size());
    case LB_RESETCONTENT:
      if (l) *l = ListBox();
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    case LB_SETCURSEL:
      // The comparison is signed so that -1 gets through and clears the selection; as an unsigned
      // value it would be rejected as too large.
      if (!l || (std::intptr_t(wp) >= std::intptr_t(l->items.size()))) return LB_ERR;
      select(h, *l, int(std::intptr_t(wp)), false);
      return l->selected;
    case LB_GETCURSEL: return l ? l->selected : LB_ERR;
    case LB_GETCOUNT: return l ? LRESULT(l->items.size()) : 0;
    case LB_GETTEXTLEN: return l && wp < l->items.size() ? LRESULT(l->items[wp].size()) : LB_ERR;
    // The caller's buffer needs room for the LB_GETTEXTLEN count plus one, since that count leaves
    // out the terminator written here.
    case LB_GETTEXT: {
      if (!l || wp >= l->items.size() || !lp) return LB_ERR;
      const std::u16string& s = l->items[wp];
      std::copy(s.begin(), s.end(), reinterpret_cast<WCHAR*>(lp));
      reinterpret_cast<WCHAR*>(lp)[s.size()] = 0;
      return LRESULT(s.size());
    }
    case WM_KEYDOWN:
      if (l && (wp == VK_UP || wp == VK_DOWN) && !l->items.empty()) {
        // With nothing selected, Down gives 0 and Up gives -2, which the clamp turns into 0, so
        // either key selects the first row.
        int n = l->selected + (wp == VK_UP ? -1 : 1);
        select(h, *l, std::clamp(n, 0, int(l->items.size()) - 1), true);
      }
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(h, nullptr, TRUE); return 0;
    default: return DefWindowProc(h, msg, wp, lp);
  }
}

// State of one up-down control. For a list box buddy the list's own selection is what counts, and
// pos is refreshed from it in spin; for other buddies pos is the value itself.
struct UpDown {
  HWND buddy = nullptr;
  int low = 0, high = 100, pos = 0;
};
ControlStates<UpDown> g_spins;

bool buddy_is_list(HWND b) {
  WCHAR cls[32];
  GetClassName(b, cls, 32);
  return std::u16string(cls) == WC_LISTBOX;
}

// A list box buddy receives the position as its selection, any other window as decimal text. A
// buddy that no longer exists is skipped.
void show_position(UpDown& u) {
  if (!u.buddy || !IsWindow(u.buddy)) return;
  if (buddy_is_list(u.buddy)) {
    SendMessage(u.buddy, LB_SETCURSEL, WPARAM(u.pos), 0);
  } else {
    std::string s = std::to_string(u.pos);
    // Widening char by char is enough, since the string holds just ASCII digits and perhaps a
    // minus sign.
    std::u16string t(s.begin(), s.end());
    SetWindowText(u.buddy, t.c_str());
  }
}

// Moves by delta, wrapping or stopping at the ends; the parent may refuse
// the move (a non-zero answer to UDN_DELTAPOS).
void spin(HWND h, UpDown& u, int delta) {
  int low = u.low, high = u.high;
  // The range set by UDM_SETRANGE does not apply to a list box. Its item count gives the range,
  // and its selection is read afresh because the user may have moved it with the keyboard.
  if (u.buddy && buddy_is_list(u.buddy)) {
    low = 0;
    high = int(SendMessage(u.buddy, LB_GETCOUNT, 0, 0)) - 1;
    u.pos = int(SendMessage(u.buddy, LB_GETCURSEL, 0, 0));
    // An empty list gives high -1, so there is nothing to step through and the parent is not
    // asked.
    if (high < 0) return;
  }
  NMUPDOWN nm;
  nm.hdr = {h, std::uintptr_t(GetDlgCtrlID(h)), UDN_DELTAPOS};
  nm.iPos = u.pos;
  nm.iDelta = delta;
  // The parent is asked before the step is applied, so a refusal leaves the buddy's display as it
  // was.
  if (HWND parent = GetParent(h))
    if (SendMessage(parent, WM_NOTIFY, WPARAM(GetDlgCtrlID(h)), reinterpret_cast<LPARAM>(&nm))) return;
  int next = u.pos + delta;
  bool wrap = (GetWindowLong(h, GWL_STYLE) & UDS_WRAP) != 0;
  // For a list of 3, low is 0 and high is 2. A step of 1 from 2 gives 3, which becomes 0 with
  // UDS_WRAP and stays at 2 without it.
  if (next > high) next = wrap ? low : high;
  if (next < low) next = wrap ? high : low;
  u.pos = next;
  show_position(u);
  // LB_SETCURSEL does not notify, so the selection change is announced here in the list's name.
  if (u.buddy && buddy_is_list(u.buddy)) notify_command(u.buddy, LBN_SELCHANGE);
  InvalidateRect(h, nullptr, TRUE);
}

void paint_arrows(HWND h) {
  ScopedPaint paint(h);
  HDC dc = paint.dc();
  RECT r;
  GetClientRect(h, &r);
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  ScopedSelect font(dc, control_font(h));
  SetBkMode(dc, TRANSPARENT);
  bool horizontal = (GetWindowLong(h, GWL_STYLE) & UDS_HORZ) != 0;
  // The client area is split in half, one arrow in each. WM_LBUTTONUP tests against the same
  // midpoint, so the two must change together.
  RECT a = r, b = r;
  if (horizontal)
    a.right = r.right / 2, b.left = r.right / 2;
  else
    a.bottom = r.bottom / 2, b.top = r.bottom / 2;
  DrawText(dc, horizontal ? u"\u25c0" : u"\u25b2", -1, &a, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  DrawText(dc, horizontal ? u"\u25b6" : u"\u25bc", -1, &b, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

LRESULT up_down_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  UpDown* u = g_spins.get(h);
  switch (msg) {
    case WM_CREATE: g_spins.make(h); return 0;
    case WM_DESTROY: g_spins.drop(h); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint_arrows(h); return 0;
    case UDM_SETBUDDY: {
      if (!u) return 0;
      HWND old = u->buddy;
      u->buddy = reinterpret_cast<HWND>(wp);
      return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY: return u ? reinterpret_cast<LRESULT>(u->buddy) : 0;
    case UDM_SETRANGE:
      // The low word carries the upper bound and the high word the lower. The 16-bit casts keep
      // the sign, so 0xFFFF is read as -1.
      if (u) u->high = std::int16_t(LOWORD(std::uintptr_t(lp))), u->low = std::int16_t(HIWORD(std::uintptr_t(lp)));
      return 0;
    case UDM_GETRANGE: return u ? LRESULT(MAKELPARAM(u->high, u->low)) : 0;
    case UDM_SETPOS:
      if (!u) return 0;
      // The request is brought into the range: with the default 0 to 100, 150 is stored as 100.
      u->pos = std::clamp<int>(std::int16_t(LOWORD(std::uintptr_t(lp))), u->low, u->high);
      show_position(*u);
      return 0;
    case UDM_GETPOS:
      if (!u) return 0;
      // Asks the list rather than returning pos, which is stale once the user has moved the
      // selection with the keyboard.
      if (u->buddy && buddy_is_list(u->buddy)) return SendMessage(u->buddy, LB_GETCURSEL, 0, 0);
      return u->pos;
    case WM_KEYDOWN:
      if (!u) return 0;
      if (wp == VK_RIGHT || wp == VK_UP) spin(h, *u, 1);
      if (wp == VK_LEFT || wp == VK_DOWN) spin(h, *u, -1);
      return 0;
    case WM_LBUTTONUP: {
      if (!u) return 0;
      RECT r;
      GetClientRect(h, &r);
      bool horizontal = (GetWindowLong(h, GWL_STYLE) & UDS_HORZ) != 0;
      bool second = horizontal ? GET_X_LPARAM(lp) >= r.right / 2 : GET_Y_LPARAM(lp) >= r.bottom / 2;
      // The right half steps up in a horizontal control, but the upper half does in a vertical
      // one, hence the opposite signs.
      spin(h, *u, horizontal ? (second ? 1 : -1) : (second ? -1 : 1));
      return 0;
    }
    default: return DefWindowProc(h, msg, wp, lp);
  }
}

}  // namespace

// Left/Right pressed in a list box whose up-down control points at it.
bool spin_buddy_key(HWND list, unsigned vk) {
  if (vk != VK_LEFT && vk != VK_RIGHT) return false;
  HWND parent = GetParent(list);
  if (!parent) return false;
  // Nothing in the list refers to its up-down control, so the siblings are searched for one whose
  // buddy is this list. The first match takes the key.
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    UpDown* u = g_spins.get(c);
    if (u && u->buddy == list) {
      spin(c, *u, vk == VK_RIGHT ? 1 : -1);
      return true;
    }
  }
  return false;
}

namespace {
LRESULT list_with_spin_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // The spin lookup has to run first, because list_proc swallows every WM_KEYDOWN. Keys that it
  // does not take go on to the list as usual.
  if (msg == WM_KEYDOWN && spin_buddy_key(h, unsigned(wp))) return 0;
  return list_proc(h, msg, wp, lp);
}
}  // namespace

void register_list_box_and_up_down() {
  register_control_class(WC_LISTBOX, list_with_spin_proc);
  register_control_class(UPDOWN_CLASS, up_down_proc);
}

}  // namespace platform::gui
