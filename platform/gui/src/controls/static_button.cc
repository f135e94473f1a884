// Static text and pictures, push buttons and check boxes.
#include "control_base.h"

namespace platform::gui {
namespace {

// Runs two control classes, one that shows text or a bitmap and one that is a push button or check
// box, and registers both. State per window sits in a ControlStates table keyed by handle:
// WM_CREATE makes the entry, WM_DESTROY drops it, and the handlers in between look it up and cope
// with null. Messages change that state and invalidate the window; drawing waits for WM_PAINT,
// which reads style and text afresh. Mouse and keyboard clicks on a button meet in click, which
// ends in notify_command.
struct Static {
  HBITMAP image = nullptr;  // not owned
};
ControlStates<Static> g_statics;

// A picture static takes the size of its picture, as on the device, unless
// it centres the picture in itself (SS_CENTERIMAGE).
void fit_to_image(HWND h, HBITMAP image) {
  // The low five bits of the style are one number, the type, so SS_BITMAP is compared as a value
  // and not tested as a flag. A null or unreadable bitmap leaves the window's size alone.
  DWORD style = DWORD(GetWindowLong(h, GWL_STYLE));
  BITMAP bm;
  if ((style & 0x1F) != SS_BITMAP || (style & SS_CENTERIMAGE) || !image || !GetObject(image, sizeof bm, &bm)) return;
  SetWindowPos(h, nullptr, 0, 0, bm.bmWidth, bm.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT static_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE: g_statics.make(h); return 0;
    case WM_DESTROY: g_statics.drop(h); return 0;
    case WM_ERASEBKGND: return 1;
    case STM_SETIMAGE: {
      Static* s = g_statics.get(h);
      if (!s) return 0;
      // The replaced bitmap goes back to the sender, who can then delete it; the control frees
      // neither the old nor the new one.
      HBITMAP old = s->image;
      s->image = reinterpret_cast<HBITMAP>(lp);
      fit_to_image(h, s->image);
      InvalidateRect(h, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETIMAGE: {
      Static* s = g_statics.get(h);
      return s ? reinterpret_cast<LRESULT>(s->image) : 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      RECT r;
      GetClientRect(h, &r);
      DWORD style = DWORD(GetWindowLong(h, GWL_STYLE));
      Static* s = g_statics.get(h);
      HBRUSH back = parent_colours(h, dc, WM_CTLCOLORSTATIC, GetStockObject(WHITE_BRUSH));
      if ((style & 0x1F) == SS_BITMAP && s && s->image) {
        BITMAP bm;
        GetObject(s->image, sizeof bm, &bm);
        HDC mem = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(mem, s->image);
        BitBlt(dc, 0, 0, bm.bmWidth, bm.bmHeight, mem, 0, 0, SRCCOPY);
        // The bitmap must leave the memory DC before the DC goes, since GDI won't let a bitmap be
        // deleted or used in another DC while it is selected.
        SelectObject(mem, old);
        DeleteDC(mem);
      } else {
        FillRect(dc, &r, back);
        WCHAR text[512];
        int n = GetWindowText(h, text, 512);
        HGDIOBJ old = SelectObject(dc, control_font(h));
        SetBkMode(dc, TRANSPARENT);
        UINT align = (style & 3) == SS_CENTER ? DT_CENTER : (style & 3) == SS_RIGHT ? DT_RIGHT : DT_LEFT;
        // DT_VCENTER works only together with DT_SINGLELINE, so text with SS_CENTERIMAGE is drawn
        // as one line.
        DrawText(dc, text, n, &r, align | DT_WORDBREAK | ((style & SS_CENTERIMAGE) ? DT_VCENTER | DT_SINGLELINE : 0));
        SelectObject(dc, old);
      }
      EndPaint(h, &ps);
      return 0;
    }
    case WM_LBUTTONUP:
      if (GetWindowLong(h, GWL_STYLE) & SS_NOTIFY) notify_command(h, 0);
      return 0;
    default: return DefWindowProc(h, msg, wp, lp);
  }
}

struct Button {
  UINT check = BST_UNCHECKED;
};
ControlStates<Button> g_buttons;

// The low four bits are a number too: BS_CHECKBOX is 2 and BS_AUTOCHECKBOX is 3, so testing bits
// would mix them up.
DWORD kind(HWND h) { return DWORD(GetWindowLong(h, GWL_STYLE)) & 0xF; }
bool is_check(HWND h) { return kind(h) == BS_CHECKBOX || kind(h) == BS_AUTOCHECKBOX; }

// Only the automatic check box flips itself; with BS_CHECKBOX the owner has to answer the
// notification with BM_SETCHECK. The flip comes before the notification, so a handler that sends
// BM_GETCHECK reads the new state.
void click(HWND h) {
  if (!IsWindowEnabled(h)) return;
  if (kind(h) == BS_AUTOCHECKBOX) {
    Button* b = g_buttons.get(h);
    if (b) b->check = b->check ? BST_UNCHECKED : BST_CHECKED;
    InvalidateRect(h, nullptr, TRUE);
  }
  notify_command(h, BN_CLICKED);
}

void paint_button(HWND h) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT r;
  GetClientRect(h, &r);
  Button* b = g_buttons.get(h);
  bool enabled = IsWindowEnabled(h);
  bool focused = GetFocus() == h;
  HGDIOBJ old = SelectObject(dc, control_font(h));
  SetBkMode(dc, TRANSPARENT);
  WCHAR text[256];
  int n = GetWindowText(h, text, 256);
  if (is_check(h)) {
    HBRUSH back = parent_colours(h, dc, WM_CTLCOLORSTATIC, GetStockObject(WHITE_BRUSH));
    FillRect(dc, &r, back);
    // In a control 20 high the box is 11, its frame runs from 1,4 to 12,15 and the mark from 4,7
    // to 9,12.
    int box = std::min<LONG>(r.bottom - 2, 11);
    RECT frame{1, (r.bottom - box) / 2, 1 + box, (r.bottom - box) / 2 + box};
    FillRect(dc, &frame, GetStockObject(WHITE_BRUSH));
    FrameRect(dc, &frame, GetStockObject(enabled ? BLACK_BRUSH : GRAY_BRUSH));
    if (b && b->check) {
      RECT mark{frame.left + 3, frame.top + 3, frame.right - 3, frame.bottom - 3};
      FillRect(dc, &mark, GetStockObject(enabled ? BLACK_BRUSH : GRAY_BRUSH));
    }
    SetTextColor(dc, enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT));
    RECT label{frame.right + 4, 0, r.right, r.bottom};
    DrawText(dc, text, n, &label, DT_SINGLELINE | DT_VCENTER);
    if (focused) {
      SIZE sz;
      GetTextExtentPoint32(dc, text, n, &sz);
      RECT f{label.left - 1, 0, std::min<LONG>(label.left + sz.cx + 2, r.right), r.bottom};
      DrawFocusRect(dc, &f);
    }
  } else {
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    FrameRect(dc, &r, GetStockObject(focused ? BLACK_BRUSH : GRAY_BRUSH));
    SetTextColor(dc, enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
    DrawText(dc, text, n, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
  SelectObject(dc, old);
  EndPaint(h, &ps);
}

LRESULT button_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE: g_buttons.make(h); return 0;
    case WM_DESTROY: g_buttons.drop(h); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint_button(h); return 0;
    // Focus and enabled state are not stored but read while painting, so a change of either needs
    // just a repaint.
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE: InvalidateRect(h, nullptr, TRUE); return 0;
    case BM_GETCHECK: {
      Button* b = g_buttons.get(h);
      return b ? b->check : 0;
    }
    case BM_SETCHECK:
      if (Button* b = g_buttons.get(h)) b->check = UINT(wp);
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    case WM_KEYDOWN:
      if (wp == VK_RETURN || wp == VK_SPACE) click(h);
      return 0;
    case WM_LBUTTONUP: click(h); return 0;
    default: return DefWindowProc(h, msg, wp, lp);
  }
}

}  // namespace

void register_static_and_button() {
  register_control_class(WC_STATIC, static_proc);
  register_control_class(WC_BUTTON, button_proc);
}

}  // namespace platform::gui
