// Report-style list views: rows of items with a text per column, images,
// state images, item data, selection and focus, owner drawing, and a
// column header unless the style has LVS_NOCOLUMNHEADER.
#include <algorithm>
#include <string>
#include <vector>

#include "control_base.h"
#include "painter.h"

namespace platform::gui {
namespace {

// One row. texts grows only when a column's text is set, so it may be shorter than the column list
// and readers must check its size. An image of -1 means none, and state holds the LVIS bits
// together with the state image number.
struct Item {
  std::vector<std::u16string> texts;  // by column
  int image = -1;
  UINT state = 0;
  LPARAM data = 0;
};

struct Column {
  int width = 100;
  std::u16string title;
};

// State of one list view. The image list handles are borrowed: they are stored and drawn from, but
// never destroyed here. top is the index of the first row below the header.
struct ListView {
  std::vector<Item> items;
  std::vector<Column> columns;
  HIMAGELIST small = nullptr, state = nullptr;
  DWORD ex_style = 0;
  int top = 0;
  COLORREF background = RGB(255, 255, 255);
};
ControlStates<ListView> g_views;

// Rows a wheel notch moves.
constexpr int kWheelRows = 3;

int text_height(HWND h) {
  HDC dc = GetDC(h);
  TEXTMETRIC tm;
  {
    // The inner block ends the font selection's lifetime before the DC is released.
    ScopedSelect font(dc, control_font(h));
    GetTextMetrics(dc, &tm);
  }
  ReleaseDC(h, dc);
  return tm.tmHeight;
}

// The tallest of the text and the two image lists sets the height of all rows. Text 16 high gives
// 18, and 32-high images raise that to 32. A list whose size can't be read is left out, and the
// minimum of 1 protects the divisions by this value.
int row_height(HWND h, const ListView& v) {
  int height = text_height(h) + 2;
  int cx, cy;
  if (v.small && ImageList_GetIconSize(v.small, &cx, &cy)) height = std::max(height, cy);
  if (v.state && ImageList_GetIconSize(v.state, &cx, &cy)) height = std::max(height, cy);
  return std::max(height, 1);
}

// The header shows once a column exists, unless the style hides it.
int header_height(HWND h, const ListView& v) {
  if (v.columns.empty() || (GetWindowLong(h, GWL_STYLE) & LVS_NOCOLUMNHEADER)) return 0;
  return text_height(h) + 4;
}

// Counts whole rows below the header: 200 high with a 20 header and 18 per row gives 10. It is at
// least 1, so that paging still moves in a tiny window.
int rows_per_page(HWND h, const ListView& v) {
  RECT r;
  GetClientRect(h, &r);
  return std::max(1, int((r.bottom - header_height(h, v)) / row_height(h, v)));
}

// The largest top that still fills the page: 25 items at 10 per page give 15, and a list that fits
// gives 0.
int max_top(HWND h, const ListView& v) { return std::max(0, int(v.items.size()) - rows_per_page(h, v)); }

HWND parent_of(HWND h) { return GetParent(h); }

// Returns the parent's answer, or 0 when there is no parent to ask.
LRESULT notify_parent(HWND h, NMHDR* hdr) {
  HWND parent = parent_of(h);
  return parent ? SendMessage(parent, WM_NOTIFY, WPARAM(GetDlgCtrlID(h)), reinterpret_cast<LPARAM>(hdr)) : 0;
}

LRESULT notify(HWND h, UINT code, int item, UINT new_state = 0, UINT old_state = 0) {
  NMLISTVIEW nm;
  nm.hdr = {h, std::uintptr_t(GetDlgCtrlID(h)), code};
  nm.iItem = item;
  nm.uNewState = new_state;
  nm.uOldState = old_state;
  nm.uChanged = LVIF_STATE;
  return notify_parent(h, &nm.hdr);
}

// mask names the bits to change and state gives their new values. Setting focus, or selection in a
// single-selection list, first clears that bit on the other items, so their notifications reach
// the parent before this item's. The nested calls pass a state of 0, which fails both tests and
// ends the recursion after one level. The index must be valid.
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
  // Bits outside the mask survive: a focused and selected item has state 3, and clearing with mask
  // 2 (selected) leaves 1 (focused).
  it.state = (it.state & ~mask) | (state & mask);
  // Setting a state that the item already has neither repaints nor notifies.
  if (it.state != old) {
    InvalidateRect(h, nullptr, TRUE);
    notify(h, LVN_ITEMCHANGED, i, it.state, old);
  }
}

// Scrolls by the least amount that shows the row: with 10 rows and top 0, item 12 gives top 3, so
// rows 3 to 12 show.
void ensure_visible(HWND h, ListView& v, int i) {
  int rows = rows_per_page(h, v);
  if (i < v.top) v.top = i;
  if (i >= v.top + rows) v.top = i - rows + 1;
  v.top = std::max(0, v.top);
  InvalidateRect(h, nullptr, TRUE);
}

// Finds where keyboard moves start from: the focused item, otherwise the first selected one,
// otherwise -1.
int focused(const ListView& v) {
  for (std::size_t i = 0; i < v.items.size(); ++i)
    if (v.items[i].state & LVIS_FOCUSED) return int(i);
  for (std::size_t i = 0; i < v.items.size(); ++i)
    if (v.items[i].state & LVIS_SELECTED) return int(i);
  return -1;
}

// Callers may pass an index beyond either end, since it is clamped here. An empty list is ruled
// out first, because the clamp would have an upper bound of -1.
void move_to(HWND h, ListView& v, int i) {
  if (v.items.empty()) return;
  i = std::clamp(i, 0, int(v.items.size()) - 1);
  set_state(h, v, i, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
  ensure_visible(h, v, i);
}

// The row at a client y, or -1 above the rows (the header).
int row_at(HWND h, const ListView& v, int y) {
  int below_header = y - header_height(h, v);
  // This has to be tested before dividing, because integer division rounds towards zero: -5 / 18
  // is 0 and would hit the first row.
  if (below_header < 0) return -1;
  // The result may lie past the last item, which callers must check. With top 5, a 20 header and
  // 18 per row, y 60 gives 5 + 40 / 18 = 7.
  return v.top + below_header / row_height(h, v);
}

// ---- painting

void paint_header(HDC dc, const ListView& v, int width, int height) {
  RECT band{0, 0, width, height};
  FillRect(dc, &band, GetSysColorBrush(COLOR_BTNFACE));
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  int x = 0;
  for (std::size_t c = 0; c < v.columns.size() && x < width; ++c) {
    const Column& col = v.columns[c];
    bool last = c + 1 == v.columns.size();
    // The last column's cell reaches at least the right edge: with two columns of 100 in a width
    // of 300, the second runs from 100 to 300.
    RECT cell{x + 2, 0, last ? std::max(x + col.width, width) : x + col.width, height};
    if (col.width > 0) DrawText(dc, col.title.c_str(), -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    x += col.width;
    // The divider takes the last pixel of the column's own width, so it does not shift the next
    // column.
    RECT divider{x - 1, 2, x, height - 2};
    if (col.width > 0 && !last) FillRect(dc, &divider, GetSysColorBrush(COLOR_GRAYTEXT));
  }
  RECT rule{0, height - 1, width, height};
  FillRect(dc, &rule, GetSysColorBrush(COLOR_GRAYTEXT));
}

// Lets the parent draw the row on this control's DC. SendMessage returns only after the parent has
// handled it, so the local structure and the DC stay valid throughout.
void draw_owner_row(HWND h, HDC dc, const Item& it, int index, RECT row, bool selected, bool focus) {
  DRAWITEMSTRUCT di;
  di.CtlType = ODT_LISTVIEW;
  di.CtlID = UINT(GetDlgCtrlID(h));
  di.itemID = UINT(index);
  di.itemState = (selected ? ODS_SELECTED : 0) | (focus ? ODS_FOCUS : 0);
  di.hwndItem = h;
  di.hDC = dc;
  di.rcItem = row;
  di.itemData = std::uintptr_t(it.data);
  SendMessage(parent_of(h), WM_DRAWITEM, WPARAM(GetDlgCtrlID(h)), reinterpret_cast<LPARAM>(&di));
}

// Draws an image of a list at x, centred in the row; returns the x after it.
int draw_row_image(HIMAGELIST list, int image, HDC dc, int x, int y, int rh) {
  int cx, cy;
  if (!list || !ImageList_GetIconSize(list, &cx, &cy)) return x;
  // A negative image draws nothing, yet x still moves on by the image width, so texts line up
  // between rows with and without images. A 16-high image in an 18-high row is drawn 1 down.
  if (image >= 0) ImageList_Draw(list, image, dc, x, y + (rh - cy) / 2, ILD_NORMAL);
  return x + cx + 2;
}

void draw_row(HDC dc, const ListView& v, const Item& it, RECT row, bool selected, bool focus) {
  int x = 2, y = row.top, rh = row.bottom - row.top;
  const bool fullRow = (v.ex_style & LVS_EX_FULLROWSELECT) != 0;
  // A full-row highlight lies under the row's images, not over them.
  RECT hl{0, y, row.right, row.bottom};
  if (selected && fullRow) FillRect(dc, &hl, GetSysColorBrush(COLOR_HIGHLIGHT));
  // The state image number sits in bits 12 to 15 and counts from 1, with 0 for none. A state of
  // 0x2000 gives 2, which draws image 1 of the list.
  UINT state_image = (it.state & LVIS_STATEIMAGEMASK) >> 12;
  if (v.state && state_image > 0) x = draw_row_image(v.state, int(state_image) - 1, dc, x, y, rh);
  x = draw_row_image(v.small, it.image, dc, x, y, rh);
  // Without full-row selection the highlight starts after the images, so it can be filled only now
  // that x is known.
  if (!fullRow) hl.left = x;
  if (selected && !fullRow) FillRect(dc, &hl, GetSysColorBrush(COLOR_HIGHLIGHT));
  SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_WINDOWTEXT));
  // A view without columns still draws one cell, which shows the first text across the rest of the
  // row.
  std::size_t columns = std::max<std::size_t>(1, v.columns.size());
  for (std::size_t c = 0; c < columns; ++c) {
    bool last = c + 1 == columns;
    int w = c < v.columns.size() ? v.columns[c].width : row.right - x;
    RECT cell{x, y, last ? std::max<LONG>(x + w, row.right) : x + w, row.bottom};
    if (c < it.texts.size()) DrawText(dc, it.texts[c].c_str(), -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    x += w;
  }
  // Uses the highlight's rectangle, so the focus frame follows the full-row setting too.
  if (focus) DrawFocusRect(dc, &hl);
}

void on_paint(HWND h, ListView& v) {
  ScopedPaint paint(h);
  HDC dc = paint.dc();
  RECT r;
  GetClientRect(h, &r);
  HBRUSH back = CreateSolidBrush(v.background);
  FillRect(dc, &r, back);
  // The brush is made for each paint and is no longer needed after the fill; keeping it would leak
  // one per paint.
  DeleteObject(back);
  ScopedSelect font(dc, control_font(h));
  SetBkMode(dc, TRANSPARENT);
  int header = header_height(h, v);
  if (header) paint_header(dc, v, r.right, header);
  int rh = row_height(h, v);
  bool owner_draw = (GetWindowLong(h, GWL_STYLE) & LVS_OWNERDRAWFIXED) != 0;
  bool has_focus = GetFocus() == h;
  // Without focus the selection is hidden from the drawing unless the style asks for it. The
  // items' state bits are not touched.
  bool show_selection = has_focus || (GetWindowLong(h, GWL_STYLE) & LVS_SHOWSELALWAYS);
  // Rows start below the header with item top. The last one may be cut off by the bottom edge.
  for (int i = v.top, y = header; i < int(v.items.size()) && y < r.bottom; ++i, y += rh) {
    const Item& it = v.items[std::size_t(i)];
    RECT row{0, y, r.right, y + rh};
    bool selected = (it.state & LVIS_SELECTED) && show_selection;
    bool focus = (it.state & LVIS_FOCUSED) && has_focus;
    if (owner_draw)
      draw_owner_row(h, dc, it, i, row, selected, focus);
    else
      draw_row(dc, v, it, row, selected, focus);
  }
}

// ---- items and columns

void set_text(Item& it, int column, const WCHAR* text) {
  if (column < 0 || column > 64) return;
  // Setting column 3 on an item with one text grows the vector to 4 and leaves columns 1 and 2
  // empty. The check above limits how far a caller's column number can grow it.
  if (it.texts.size() <= std::size_t(column)) it.texts.resize(std::size_t(column) + 1);
  // A null text is stored as an empty string, because building a string from null is undefined.
  it.texts[std::size_t(column)] = text ? text : u"";
}

// Fills just the fields named in the mask and leaves the caller's others alone. It fails for a
// null pointer or an index outside the list.
LRESULT get_item(const ListView& v, LVITEM* item) {
  if (!item || item->iItem < 0 || item->iItem >= int(v.items.size())) return FALSE;
  const Item& it = v.items[std::size_t(item->iItem)];
  if ((item->mask & LVIF_TEXT) && item->pszText && item->cchTextMax > 0) {
    // A column with no stored text reads as empty. A negative column turns into a huge unsigned
    // value and ends up the same way.
    std::u16string t = std::size_t(item->iSubItem) < it.texts.size() ? it.texts[std::size_t(item->iSubItem)] : u"";
    // One place is kept for the terminator: with cchTextMax 4, "Hello" is returned as "Hel".
    int n = std::min(int(t.size()), item->cchTextMax - 1);
    std::copy_n(t.data(), n, item->pszText);
    item->pszText[n] = 0;
  }
  if (item->mask & LVIF_IMAGE) item->iImage = it.image;
  if (item->mask & LVIF_PARAM) item->lParam = it.data;
  if (item->mask & LVIF_STATE) item->state = it.state & item->stateMask;
  return TRUE;
}

LRESULT on_get_column(const ListView& v, WPARAM index, LVCOLUMN* col) {
  if (!col || index >= v.columns.size()) return FALSE;
  const Column& c = v.columns[index];
  if (col->mask & LVCF_WIDTH) col->cx = c.width;
  if ((col->mask & LVCF_TEXT) && col->pszText && col->cchTextMax > 0) {
    int n = std::min(int(c.title.size()), col->cchTextMax - 1);
    std::copy_n(c.title.data(), n, col->pszText);
    col->pszText[n] = 0;
  }
  return TRUE;
}

LRESULT on_insert_column(HWND h, ListView& v, WPARAM at_index, const LVCOLUMN* col) {
  if (!col) return -1;
  // An index past the end appends, and so does -1, which is huge as an unsigned value. The
  // position actually used is returned.
  std::size_t at = std::min<std::size_t>(at_index, v.columns.size());
  Column c;
  if (col->mask & LVCF_WIDTH) c.width = col->cx;
  if ((col->mask & LVCF_TEXT) && col->pszText) c.title = col->pszText;
  v.columns.insert(v.columns.begin() + std::ptrdiff_t(at), std::move(c));
  InvalidateRect(h, nullptr, TRUE);
  return LRESULT(at);
}

LRESULT on_set_column_width(HWND h, ListView& v, WPARAM column, int width) {
  if (column >= v.columns.size()) return FALSE;
  v.columns[column].width = width;
  InvalidateRect(h, nullptr, TRUE);
  return TRUE;
}

// Inserts before iItem, or appends if that is past the end, and returns the position used. Fields
// not named in the mask keep the Item defaults. The text goes to column 0 whatever iSubItem says;
// the other columns are filled through on_set_item.
LRESULT on_insert_item(HWND h, ListView& v, const LVITEM* item) {
  if (!item || item->iItem < 0) return -1;
  std::size_t at = std::min<std::size_t>(std::size_t(item->iItem), v.items.size());
  Item it;
  if (item->mask & LVIF_TEXT) set_text(it, 0, item->pszText);
  if (item->mask & LVIF_IMAGE) it.image = item->iImage;
  if (item->mask & LVIF_PARAM) it.data = item->lParam;
  if (item->mask & LVIF_STATE) it.state = item->state & item->stateMask;
  v.items.insert(v.items.begin() + std::ptrdiff_t(at), std::move(it));
  InvalidateRect(h, nullptr, TRUE);
  return LRESULT(at);
}

// Serves LVM_SETITEM, which obeys the mask, and LVM_SETITEMTEXT, which sets text_only so that the
// text is written and the mask ignored.
LRESULT on_set_item(HWND h, ListView& v, int index, const LVITEM* item, bool text_only) {
  if (!item || index < 0 || index >= int(v.items.size())) return FALSE;
  Item& it = v.items[std::size_t(index)];
  if (text_only || (item->mask & LVIF_TEXT)) set_text(it, item->iSubItem, item->pszText);
  if (!text_only) {
    if (item->mask & LVIF_IMAGE) it.image = item->iImage;
    if (item->mask & LVIF_PARAM) it.data = item->lParam;
    // State goes through set_state rather than being assigned, so that the focus and selection
    // rules hold and the parent is notified.
    if (item->mask & LVIF_STATE) set_state(h, v, index, item->state, item->stateMask);
  }
  InvalidateRect(h, nullptr, TRUE);
  return TRUE;
}

LRESULT on_get_item_text(const ListView& v, WPARAM index, const LVITEM* item) {
  if (!item) return 0;
  // The index and mask are changed on a copy, so the caller's structure stays as it was. The text
  // still lands in the caller's buffer, because the copy points to the same one.
  LVITEM copy = *item;
  copy.iItem = int(index);
  copy.mask = LVIF_TEXT;
  if (!get_item(v, &copy)) return 0;
  return copy.pszText ? LRESULT(std::char_traits<char16_t>::length(copy.pszText)) : 0;
}

LRESULT on_delete_item(HWND h, ListView& v, WPARAM index) {
  if (index >= v.items.size()) return FALSE;
  v.items.erase(v.items.begin() + std::ptrdiff_t(index));
  // Keeps top on an existing row: with 5 items and top 4, deleting one gives top 3. An empty list
  // gives 0.
  v.top = std::min(v.top, std::max(0, int(v.items.size()) - 1));
  InvalidateRect(h, nullptr, TRUE);
  return TRUE;
}

LRESULT on_delete_all(HWND h, ListView& v) {
  v.items.clear();
  v.top = 0;
  InvalidateRect(h, nullptr, TRUE);
  return TRUE;
}

// Searches after start, so -1 begins at item 0 and passing the last result continues the search.
// An item must have all the requested states; with neither flag given, the next item is returned.
// The result is -1 at the end.
LRESULT on_get_next_item(const ListView& v, WPARAM start, UINT flags) {
  UINT want = flags & (LVNI_FOCUSED | LVNI_SELECTED);
  for (int i = int(std::intptr_t(start)) + 1; i < int(v.items.size()); ++i) {
    UINT s = v.items[std::size_t(i)].state;
    if (((want & LVNI_FOCUSED) && !(s & LVIS_FOCUSED)) || ((want & LVNI_SELECTED) && !(s & LVIS_SELECTED))) continue;
    return i;
  }
  return -1;
}

LRESULT on_set_item_state(HWND h, ListView& v, WPARAM index, const LVITEM* item) {
  if (!item) return FALSE;
  // An index of -1 applies the change to every item, each one notifying for itself if its state
  // changes.
  if (std::intptr_t(index) == -1) {
    for (std::size_t i = 0; i < v.items.size(); ++i) set_state(h, v, int(i), item->state, item->stateMask);
    return TRUE;
  }
  if (index >= v.items.size()) return FALSE;
  set_state(h, v, int(index), item->state, item->stateMask);
  return TRUE;
}

LRESULT on_get_item_rect(HWND h, const ListView& v, WPARAM index, RECT* r) {
  if (!r || index >= v.items.size()) return FALSE;
  RECT c;
  GetClientRect(h, &c);
  int rh = row_height(h, v);
  // Rows scrolled off the top get negative positions: with a 20 header, 18 per row and top 5, item
  // 3 starts at 20 - 36 = -16.
  int y = header_height(h, v) + (int(index) - v.top) * rh;
  *r = {0, y, c.right, y + rh};
  return TRUE;
}

LRESULT on_set_image_list(HWND h, ListView& v, WPARAM which, HIMAGELIST list) {
  // Bound by reference so that the same code reads and replaces either handle. Values other than
  // LVSIL_STATE select the small image list.
  HIMAGELIST& slot = which == LVSIL_STATE ? v.state : v.small;
  HIMAGELIST old = slot;
  slot = list;
  InvalidateRect(h, nullptr, TRUE);
  // The replaced handle goes back to the caller, which can then dispose of it; this control does
  // not.
  return reinterpret_cast<LRESULT>(old);
}

LRESULT on_set_extended_style(ListView& v, WPARAM mask, LPARAM styles) {
  // A mask of 0 means that all styles are replaced. Otherwise only the masked bits change: mask
  // 0x20 with styles 0 clears that bit and keeps the rest.
  DWORD m = mask ? DWORD(mask) : 0xFFFFFFFF;
  DWORD old = v.ex_style;
  v.ex_style = (v.ex_style & ~m) | (DWORD(styles) & m);
  return old;
}

// ---- input

void on_key_down(HWND h, ListView& v, WPARAM key) {
  NMLVKEYDOWN kd;
  kd.hdr = {h, std::uintptr_t(GetDlgCtrlID(h)), LVN_KEYDOWN};
  kd.wVKey = WORD(key);
  // The parent hears of the key before it is acted on, and its answer is not used. The focused row
  // is looked up afterwards, so a change made by the parent's handler is taken into account.
  notify_parent(h, &kd.hdr);
  int f = focused(v);
  switch (key) {
    // With no focused or selected row, f is -1 and both arrows go to the first row.
    case VK_UP: move_to(h, v, f < 0 ? 0 : f - 1); break;
    case VK_DOWN: move_to(h, v, f < 0 ? 0 : f + 1); break;
    // Paging may overshoot, as move_to clamps: from row 3 with 10 per page, -7 becomes 0.
    case VK_PRIOR: move_to(h, v, f - rows_per_page(h, v)); break;
    case VK_NEXT: move_to(h, v, f + rows_per_page(h, v)); break;
    case VK_HOME: move_to(h, v, 0); break;
    case VK_END: move_to(h, v, int(v.items.size()) - 1); break;
    case VK_RETURN: {
      NMHDR nm{h, std::uintptr_t(GetDlgCtrlID(h)), NM_RETURN};
      notify_parent(h, &nm);
      break;
    }
    default: break;
  }
}

// Focus is taken first, so the selection that follows is painted as active. The parent receives
// any LVN_ITEMCHANGED before the click itself.
void on_button(HWND h, ListView& v, UINT msg, int y) {
  SetFocus(h);
  int i = row_at(h, v, y);
  if (i >= 0 && i < int(v.items.size())) move_to(h, v, i);
  // Clicks on the header or below the last row are reported too, with item -1.
  notify(h, msg == WM_LBUTTONDOWN ? NM_CLICK : NM_DBLCLK, i < int(v.items.size()) ? i : -1);
}

// The wheel scrolls the rows; the selection stays where it is.
void on_wheel(HWND h, ListView& v, int delta) {
  // Turning the wheel forward gives a positive delta and moves up: 120 gives -3 rows. Multiplying
  // first keeps part of a notch useful, as 40 gives -1, while 30 rounds to 0 and is ignored.
  int rows = -delta * kWheelRows / WHEEL_DELTA;
  if (rows == 0) return;
  // The upper limit keeps the last page full instead of scrolling into empty space.
  int top = std::clamp(v.top + rows, 0, max_top(h, v));
  if (top == v.top) return;
  v.top = top;
  InvalidateRect(h, nullptr, TRUE);
}

LRESULT list_view_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // Handled before the lookup, because the state does not exist until make has run.
  if (msg == WM_CREATE) {
    g_views.make(h);
    return 0;
  }
  ListView* v = g_views.get(h);
  // A window without state gets default handling, so the cases below can use v without checking
  // it.
  if (!v) return DefWindowProc(h, msg, wp, lp);
  // Meaningful only for the messages that pass an LVITEM. For the others it is an unused cast and
  // must not be dereferenced.
  auto* item = reinterpret_cast<LVITEM*>(lp);
  switch (msg) {
    case WM_DESTROY: g_views.drop(h); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: on_paint(h, *v); return 0;
    // Tells a dialog to leave the arrow keys to this control, which needs them in on_key_down.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(h, nullptr, TRUE); return 0;
    case WM_KEYDOWN: on_key_down(h, *v, wp); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: on_button(h, *v, msg, GET_Y_LPARAM(lp)); return 0;
    case WM_MOUSEWHEEL: on_wheel(h, *v, GET_WHEEL_DELTA_WPARAM(wp)); return 0;
    case LVM_SETBKCOLOR: v->background = COLORREF(lp); return TRUE;
    case LVM_SETIMAGELIST: return on_set_image_list(h, *v, wp, reinterpret_cast<HIMAGELIST>(lp));
    case LVM_SETEXTENDEDLISTVIEWSTYLE: return on_set_extended_style(*v, wp, lp);
    case LVM_INSERTCOLUMN: return on_insert_column(h, *v, wp, reinterpret_cast<const LVCOLUMN*>(lp));
    case LVM_GETCOLUMN: return on_get_column(*v, wp, reinterpret_cast<LVCOLUMN*>(lp));
    case LVM_SETCOLUMNWIDTH: return on_set_column_width(h, *v, wp, int(lp));
    case LVM_GETITEMCOUNT: return LRESULT(v->items.size());
    case LVM_INSERTITEM: return on_insert_item(h, *v, item);
    // A null item is turned into index -1, which on_set_item rejects, so the pointer is not read
    // here.
    case LVM_SETITEM: return on_set_item(h, *v, item ? item->iItem : -1, item, false);
    case LVM_SETITEMTEXT: return on_set_item(h, *v, int(wp), item, true);
    case LVM_GETITEM: return get_item(*v, item);
    case LVM_GETITEMTEXT: return on_get_item_text(*v, wp, item);
    case LVM_DELETEITEM: return on_delete_item(h, *v, wp);
    case LVM_DELETEALLITEMS: return on_delete_all(h, *v);
    case LVM_GETNEXTITEM: return on_get_next_item(*v, wp, UINT(lp));
    case LVM_SETITEMSTATE: return on_set_item_state(h, *v, wp, item);
    case LVM_GETITEMSTATE: return wp < v->items.size() ? LRESULT(v->items[wp].state & UINT(lp)) : 0;
    case LVM_ENSUREVISIBLE:
      // Checked here because ensure_visible does not test its index against the item count.
      if (wp >= v->items.size()) return FALSE;
      ensure_visible(h, *v, int(wp));
      return TRUE;
    case LVM_GETTOPINDEX: return v->top;
    case LVM_GETCOUNTPERPAGE: return rows_per_page(h, *v);
    case LVM_GETITEMRECT: return on_get_item_rect(h, *v, wp, reinterpret_cast<RECT*>(lp));
    default: return DefWindowProc(h, msg, wp, lp);
  }
}

}  // namespace

void register_list_view() { register_control_class(WC_LISTVIEW, list_view_proc); }

}  // namespace platform::gui
