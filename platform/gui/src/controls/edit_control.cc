// Text boxes, single- and multi-line.
#include <algorithm>

#include "control_base.h"
#include "painter.h"
#include "platform/win_shell.h"
#include "shell_state.h"
#include "text_layout.h"
#include "window_system.h"

namespace platform::gui {
namespace {

// State of one text box. Positions are UTF-16 offsets into text and at most text.size(); caret ==
// sel_start means that nothing is selected, so code that moves the caret without selecting sets
// both.
struct Edit {
  std::u16string text;
  std::size_t caret = 0;
  std::size_t sel_start = 0;  // selection [sel_start, caret) or (caret, sel_start]
  // Checked by insert alone: text given at creation or by WM_SETTEXT may be longer.
  std::size_t limit = 0x7FFFFFFE;
  int input_mode = EIM_SPELL;
  // Top line shown, brought up to date by paint when the caret has left the visible lines.
  int first_line = 0;
  char16_t pending_high = 0;  // the first half of a pair typed as two WM_CHARs
};
ControlStates<Edit> g_edits;

bool is_high_surrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Caret steps: a surrogate pair and a "\r\n" are one step each.
std::size_t step_back(const std::u16string& t, std::size_t at) {
  // In "a\r\nb" a caret at 3 goes to 1, past both units of the line break. The test for at >= 2
  // keeps t[at - 2] in range.
  if (at == 0) return 0;
  if (at >= 2 &&
      ((t[at - 1] == u'\n' && t[at - 2] == u'\r') || (is_low_surrogate(t[at - 1]) && is_high_surrogate(t[at - 2]))))
    return at - 2;
  return at - 1;
}
std::size_t step_forward(const std::u16string& t, std::size_t at) {
  if (at >= t.size()) return t.size();
  // A high half or "\r" at the very end has no partner to look at and counts as a single step.
  if (at + 1 < t.size() &&
      ((t[at] == u'\r' && t[at + 1] == u'\n') || (is_high_surrogate(t[at]) && is_low_surrogate(t[at + 1]))))
    return at + 2;
  return at + 1;
}

// UTF-16 units of code points.
std::size_t units_of(const std::u32string& text, std::size_t count) {
  // Code points above 0xFFFF take two units, so an emoji followed by "x" gives 3 for a count of 2.
  // A count past the end is cut to the text.
  std::size_t n = 0;
  for (std::size_t i = 0; i < count && i < text.size(); ++i) n += text[i] > 0xFFFF ? 2 : 1;
  return n;
}

// Code points in the UTF-16 units [from, to) of text.
std::size_t code_points_in(const std::u16string& text, std::size_t from, std::size_t to) {
  std::size_t n = 0;
  // A second half adds nothing if its first half lies in the range too; a range that starts in the
  // middle of a pair counts that half as one.
  for (std::size_t i = from; i < to && i < text.size(); ++i)
    n += i > from && is_low_surrogate(text[i]) && is_high_surrogate(text[i - 1]) ? 0 : 1;
  return n;
}

bool multiline(HWND h) { return (GetWindowLong(h, GWL_STYLE) & ES_MULTILINE) != 0; }
// Both flags are read from the window style each time, so a change by EM_SETREADONLY holds from
// the next key on.
bool read_only(HWND h) { return (GetWindowLong(h, GWL_STYLE) & ES_READONLY) != 0; }

// A laid-out line of the box; start and units count UTF-16 units of the text.
struct EditLine {
  std::u32string text;
  std::size_t start = 0;
  std::size_t units = 0;
};

// Lays the text out afresh from the current text, font and width; nothing is cached, so the result
// is out of date after any edit. The layout works in code points, while callers need UTF-16
// offsets.
std::vector<EditLine> lines_of(HWND h, Edit& e, HDC) {
  RECT r;
  GetClientRect(h, &r);
  LOGFONT lf;
  GetObject(control_font(h), sizeof lf, &lf);
  auto font = Font::get(lf);
  std::u32string points = Font::decode(e.text.data(), e.text.size());
  // Leaves 2 pixels on either side; paint starts its text at x = 2 to match.
  auto laid = layout_text(*font, points, r.right - 4, multiline(h) ? DT_WORDBREAK : DT_SINGLELINE);
  std::vector<EditLine> lines;
  lines.reserve(laid.size());
  for (TextLine& l : laid) lines.push_back({l.text, units_of(points, l.start), units_of(l.text, l.text.size())});
  return lines;
}

int line_of(const std::vector<EditLine>& lines, std::size_t at) {
  int line = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].start <= at) line = int(i);
  return line;
}

// Draws the box and also adjusts first_line, so scrolling to the caret happens here and not when a
// key is handled.
void paint(HWND h, Edit& e) {
  ScopedPaint paint(h);
  HDC dc = paint.dc();
  RECT r;
  GetClientRect(h, &r);
  ScopedSelect font(dc, control_font(h));
  HBRUSH back = parent_colours(h, dc, read_only(h) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, GetStockObject(WHITE_BRUSH));
  FillRect(dc, &r, back);
  if (GetWindowLong(h, GWL_STYLE) & WS_BORDER) FrameRect(dc, &r, GetStockObject(GRAY_BRUSH));
  SetBkMode(dc, TRANSPARENT);
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  auto lines = lines_of(h, e, dc);
  bool focused = GetFocus() == h;
  // Single line: scroll so that the caret is visible.
  int scroll_x = 0;
  if (!multiline(h)) {
    SIZE before;
    GetTextExtentPoint32(dc, e.text.c_str(), int(e.caret), &before);
    // In a box 120 wide with the caret 150 into the text, scroll_x is 150 - 114 = 36 and the caret
    // is drawn at 2 + 150 - 36 = 116.
    if (before.cx > r.right - 6) scroll_x = before.cx - (r.right - 6);
  }
  int y = multiline(h) ? 1 : (r.bottom - tm.tmHeight) / 2;
  int caret_line = line_of(lines, e.caret);
  if (caret_line < e.first_line) e.first_line = caret_line;
  int visible_lines = std::max(1, int((r.bottom - 2) / std::max<LONG>(tm.tmHeight, 1)));
  if (caret_line >= e.first_line + visible_lines) e.first_line = caret_line - visible_lines + 1;
  std::size_t sel_lo = std::min(e.sel_start, e.caret), sel_hi = std::max(e.sel_start, e.caret);
  for (std::size_t i = std::size_t(e.first_line); i < lines.size() && y < r.bottom; ++i) {
    const EditLine& l = lines[i];
    std::u16string seg = e.text.substr(l.start, std::min(e.text.size(), l.start + l.units) - l.start);
    int x = 2 - scroll_x;
    // The clamps cut the selection to this line. For a line of 5 units starting at 7, a selection
    // from 3 to 9 becomes 0 to 2; one that misses the line gives equal ends and an empty
    // rectangle.
    if (sel_hi > sel_lo && focused) {
      // Selected part in the highlight colours.
      std::size_t a = std::clamp(sel_lo, l.start, l.start + seg.size()) - l.start;
      std::size_t b = std::clamp(sel_hi, l.start, l.start + seg.size()) - l.start;
      SIZE sa, sb;
      GetTextExtentPoint32(dc, seg.c_str(), int(a), &sa);
      GetTextExtentPoint32(dc, seg.c_str(), int(b), &sb);
      RECT hl{x + sa.cx, y, x + sb.cx, y + tm.tmHeight};
      FillRect(dc, &hl, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    // Comes after the highlight, which would otherwise cover the letters.
    TextOut(dc, x, y, seg.c_str(), int(seg.size()));
    if (focused && int(i) == caret_line) {
      SIZE c;
      GetTextExtentPoint32(dc, seg.c_str(), int(std::min(e.caret - l.start, seg.size())), &c);
      RECT caret{x + c.cx, y, x + c.cx + 1, y + tm.tmHeight};
      // Inverting lets the one-pixel caret show on whatever background the parent chose.
      InvertRect(dc, &caret);
    }
    y += tm.tmHeight;
  }
}

// The parent's handler runs before SendMessage returns and may change or destroy this box, so
// callers finish with the Edit before they call this.
void changed(HWND h) {
  InvalidateRect(h, nullptr, TRUE);
  notify_command(h, EN_UPDATE);
  notify_command(h, EN_CHANGE);
}

// Leaves the text alone if nothing is selected. It tells nobody; the caller decides whether to
// call changed.
void erase_selection(Edit& e) {
  std::size_t lo = std::min(e.sel_start, e.caret), hi = std::max(e.sel_start, e.caret);
  e.text.erase(lo, hi - lo);
  e.caret = e.sel_start = lo;
}

// Replaces the selection with s and puts the caret behind it; the result tells whether anything
// was added. It does not look at the read-only style, so callers that handle keys check that
// themselves.
bool insert(HWND h, Edit& e, const std::u16string& s) {
  erase_selection(e);
  std::u16string add = s;
  if (!multiline(h))
    add.erase(std::remove_if(add.begin(), add.end(), [](char16_t c) { return c == u'\r' || c == u'\n'; }), add.end());
  if (GetWindowLong(h, GWL_STYLE) & ES_NUMBER)
    add.erase(std::remove_if(add.begin(), add.end(), [](char16_t c) { return c < u'0' || c > u'9'; }), add.end());
  // The text can already exceed the limit, and the unsigned subtraction would then wrap to a huge
  // room. Unwanted characters were removed before, so they do not use up any of it.
  std::size_t room = e.limit > e.text.size() ? e.limit - e.text.size() : 0;
  bool cut = add.size() > room;
  // If the last unit that fits is the first half of a pair, it is left out too: with room 1 an
  // emoji is cut to nothing.
  if (cut) add.resize(room > 0 && is_high_surrogate(add[room - 1]) ? room - 1 : room);
  e.text.insert(e.caret, add);
  e.caret += add.size();
  e.sel_start = e.caret;
  if (cut) notify_command(h, EN_MAXTEXT);
  return !add.empty();
}

// A pair comes as two characters; it is inserted whole, never half.
void on_char(HWND h, Edit& e, char16_t c) {
  std::u16string add;
  if (is_high_surrogate(c)) {
    // Held until the next character. A second half completes the pair, an ordinary character
    // discards it, and another first half replaces it.
    e.pending_high = c;
    return;
  }
  if (is_low_surrogate(c)) {
    // A second half with no first half waiting is dropped.
    if (!e.pending_high) return;
    add = {e.pending_high, c};
  } else {
    add = {c};
  }
  e.pending_high = 0;
  if (insert(h, e, add)) changed(h);
}

void on_create(HWND h, const CREATESTRUCT* cs) {
  Edit& e = g_edits.make(h);
  if (cs && cs->lpszName) e.text = cs->lpszName;
  // The caret starts behind the initial text. The parent is not notified at creation, unlike in
  // on_set_text.
  e.caret = e.sel_start = e.text.size();
}

LRESULT on_set_text(HWND h, Edit& e, const WCHAR* text) {
  e.text = text ? text : u"";
  e.caret = e.sel_start = e.text.size();
  e.first_line = 0;
  changed(h);
  return 1;
}

LRESULT on_get_text(const Edit& e, WCHAR* buf, int max) {
  // max counts the terminator, so max = 1 stores just the terminator and returns 0. The result is
  // the number of units copied, terminator excluded.
  if (!buf || max <= 0) return 0;
  int n = std::min(int(e.text.size()), max - 1);
  std::copy_n(e.text.data(), n, buf);
  buf[n] = 0;
  return n;
}

void erase_back(HWND h, Edit& e) {
  if (read_only(h)) return;
  if (e.sel_start != e.caret) {
    erase_selection(e);
  } else if (e.caret > 0) {
    std::size_t from = step_back(e.text, e.caret);
    e.text.erase(from, e.caret - from);
    e.caret = e.sel_start = from;
  } else {
    // At the start with no selection nothing changes, so no notification goes out.
    return;
  }
  changed(h);
}

void erase_forward(HWND h, Edit& e) {
  if (read_only(h) || e.caret >= e.text.size()) return;
  // step_forward sets the extent, so one press before a "\r\n" joins the two lines.
  e.text.erase(e.caret, step_forward(e.text, e.caret) - e.caret);
  e.sel_start = e.caret;
  changed(h);
}

void on_typed(HWND h, Edit& e, WPARAM c) {
  if (read_only(h)) return;
  if (c == VK_BACK) {
    erase_back(h, e);
    return;
  }
  if (c == u'\r') {
    // Enter is stored as "\r\n", the line break the caret steps treat as one; a single-line box
    // swallows it.
    if (multiline(h) && insert(h, e, u"\r\n")) changed(h);
    return;
  }
  // Keeps other control characters, such as tab and escape, out of the text.
  if (c >= 0x20) on_char(h, e, char16_t(c));
}

void move_caret(HWND h, Edit& e, std::size_t to) {
  // Moving drops the selection. The text is the same, so a repaint is enough and the parent hears
  // nothing.
  e.caret = e.sel_start = to;
  InvalidateRect(h, nullptr, TRUE);
}

// Up and Down in a multi-line box: the same x on the line above or below.
void move_caret_line(HWND h, Edit& e, int step) {
  if (!multiline(h)) return;
  auto lines = lines_of(h, e, nullptr);
  int line = line_of(lines, e.caret);
  int target = line + step;
  // On the first line Up does nothing, and likewise Down on the last.
  if (target < 0 || target >= int(lines.size())) return;
  LOGFONT lf;
  GetObject(control_font(h), sizeof lf, &lf);
  auto font = Font::get(lf);
  const EditLine& from = lines[std::size_t(line)];
  // Offsets count units but this line's text holds code points, so the part before the caret is
  // converted before it is measured.
  std::u32string before = from.text.substr(0, std::min(from.text.size(), code_points_in(e.text, from.start, e.caret)));
  int x = text_width(*font, before);
  const EditLine& to = lines[std::size_t(target)];
  std::size_t col = 0;
  for (int w = 0; col < to.text.size(); ++col) {
    int adv = font->advance(to.text[col]);
    // Passes a character if x reaches its middle. With advances of 10 and x = 14, the first is
    // passed (5 <= 14) and the second not (15 > 14), so the column is 1. x is not remembered
    // between presses: crossing a short line can lose the column.
    if (w + adv / 2 > x) break;
    w += adv;
  }
  move_caret(h, e, std::min(e.text.size(), to.start + units_of(to.text, col)));
}

void on_key_down(HWND h, Edit& e, WPARAM key) {
  switch (key) {
    case VK_BACK:
    case VK_TBACK: erase_back(h, e); break;
    case VK_DELETE: erase_forward(h, e); break;
    case VK_LEFT: move_caret(h, e, step_back(e.text, e.caret)); break;
    case VK_RIGHT: move_caret(h, e, step_forward(e.text, e.caret)); break;
    case VK_UP: move_caret_line(h, e, -1); break;
    case VK_DOWN: move_caret_line(h, e, 1); break;
    // Home and End go to the ends of the whole text, in a multi-line box too.
    case VK_HOME: move_caret(h, e, 0); break;
    case VK_END: move_caret(h, e, e.text.size()); break;
    default: break;
  }
}

LRESULT on_get_sel(const Edit& e, DWORD* start, DWORD* end) {
  std::size_t lo = std::min(e.sel_start, e.caret), hi = std::max(e.sel_start, e.caret);
  if (start) *start = DWORD(lo);
  if (end) *end = DWORD(hi);
  // The packed result has 16 bits for each end, so larger offsets arrive whole through the
  // pointers alone.
  return LRESULT(MAKELPARAM(int(lo), int(hi)));
}

void on_set_sel(HWND h, Edit& e, std::intptr_t start, std::intptr_t end) {
  auto clamp = [&](std::intptr_t v) {
    // A negative position means the end of the text, so 0 and -1 select everything. start may lie
    // behind end, as readers of the selection sort the two.
    return v < 0 ? e.text.size() : std::min<std::size_t>(std::size_t(v), e.text.size());
  };
  e.sel_start = clamp(start);
  e.caret = clamp(end);
  InvalidateRect(h, nullptr, TRUE);
}

LRESULT on_line_query(HWND h, Edit& e, UINT msg, WPARAM at) {
  auto lines = lines_of(h, e, nullptr);
  if (msg == EM_GETLINECOUNT) return LRESULT(lines.size());
  // A negative position asks for the line of the caret.
  return line_of(lines, std::intptr_t(at) < 0 ? e.caret : std::size_t(at));
}

LRESULT edit_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // Comes before the lookup, because the state does not exist until on_create makes it.
  if (msg == WM_CREATE) {
    on_create(h, reinterpret_cast<const CREATESTRUCT*>(lp));
    return 0;
  }
  Edit* e = g_edits.get(h);
  // Messages that come before creation or after WM_DESTROY find no state and get the default
  // handling.
  if (!e) return DefWindowProc(h, msg, wp, lp);
  switch (msg) {
    // Frees what e points to, so nothing may use e after this.
    case WM_DESTROY: g_edits.drop(h); return 0;
    case WM_PAINT: paint(h, *e); return 0;
    // paint fills the whole client area itself, so a separate erase is reported as done.
    case WM_ERASEBKGND: return 1;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(h, nullptr, TRUE);
      notify_command(h, msg == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
      return 0;
    // A multi-line box needs Up and Down for itself; a single-line one leaves the arrows to the
    // dialog, which moves the focus with them.
    case WM_GETDLGCODE: return multiline(h) ? DLGC_WANTARROWS : 0;
    case WM_SETTEXT: return on_set_text(h, *e, reinterpret_cast<const WCHAR*>(lp));
    case WM_GETTEXT: return on_get_text(*e, reinterpret_cast<WCHAR*>(lp), int(wp));
    case WM_GETTEXTLENGTH: return LRESULT(e->text.size());
    case WM_CHAR: on_typed(h, *e, wp); return 0;
    case WM_KEYDOWN: on_key_down(h, *e, wp); return 0;
    case WM_LBUTTONDOWN: SetFocus(h); return 0;
    case EM_GETSEL: return on_get_sel(*e, reinterpret_cast<DWORD*>(wp), reinterpret_cast<DWORD*>(lp));
    case EM_SETSEL: on_set_sel(h, *e, std::intptr_t(wp), lp); return 0;
    case EM_REPLACESEL:
      // Works in a read-only box too, since that style blocks the keyboard and not the program.
      if (insert(h, *e, lp ? reinterpret_cast<const WCHAR*>(lp) : u"")) changed(h);
      return 0;
    // 0 restores the default limit. Text already in the box is not shortened.
    case EM_LIMITTEXT: e->limit = wp ? std::size_t(wp) : 0x7FFFFFFE; return 0;
    case EM_GETLIMITTEXT: return LRESULT(e->limit);
    case EM_SETREADONLY:
      SetWindowLong(h, GWL_STYLE,
                    wp ? (GetWindowLong(h, GWL_STYLE) | ES_READONLY) : (GetWindowLong(h, GWL_STYLE) & ~ES_READONLY));
      return 1;
    case EM_GETLINECOUNT:
    case EM_LINEFROMCHAR: return on_line_query(h, *e, msg, wp);
    case EM_SETINPUTMODE: e->input_mode = int(lp); return 1;
    case EM_GETINPUTMODE: return e->input_mode;
    default: return DefWindowProc(h, msg, wp, lp);
  }
}

}  // namespace

// Has to run before a window of class WC_EDIT is created, as with any window class.
void register_edit() { register_control_class(WC_EDIT, edit_proc); }

}  // namespace platform::gui
