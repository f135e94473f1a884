// Message boxes in the suite's look: a full-screen window with the caption,
// an icon and the text, and soft keys "確定" (and "取消").
#include <cstdio>
#include <cstring>
#include <memory>

#include "display.h"
#include "menu.h"
#include "platform/code_page.h"
#include "platform/win_resources.h"
#include "platform/win_gdi.h"
#include "platform/win_shell.h"
#include "platform/win_user.h"
#include "screen_metrics.h"
#include "shell_state.h"
#include "modal_scope.h"
#include "window_system.h"

namespace platform::gui {
namespace {

struct Box {
  std::u16string text;
  std::u16string caption;
  UINT type = 0;
  int result = 0;
};

void draw_icon(HDC dc, UINT kind, int x, int y, int size) {
  COLORREF colour = RGB(0, 96, 192);
  const char16_t* mark = u"i";
  switch (kind) {
    case MB_ICONSTOP:
      colour = RGB(208, 32, 32);
      mark = u"\u00d7";
      break;
    case MB_ICONQUESTION:
      colour = RGB(0, 96, 192);
      mark = u"?";
      break;
    case MB_ICONEXCLAMATION:
      colour = RGB(230, 170, 0);
      mark = u"!";
      break;
    case MB_ICONINFORMATION: break;
    default: return;
  }
  // A filled disc of the icon's colour with its mark in white.
  HBRUSH b = CreateSolidBrush(colour);
  int r = size / 2;
  for (int j = 0; j < size; ++j)
    for (int i = 0; i < size; ++i) {
      int dx = i - r, dy = j - r;
      if (dx * dx + dy * dy <= r * r) SetPixel(dc, x + i, y + j, colour);
    }
  DeleteObject(b);
  LOGFONT lf;
  lf.lfHeight = -(size * 3 / 4);
  lf.lfWeight = FW_BOLD;
  HFONT f = CreateFontIndirect(&lf);
  HGDIOBJ old = SelectObject(dc, f);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  RECT rc{x, y, x + size, y + size};
  DrawText(dc, mark, -1, &rc, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  SelectObject(dc, old);
  DeleteObject(f);
}

void paint(HWND hwnd, Box& box) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(dc, &r, GetStockObject(WHITE_BRUSH));
  const int pad = 6;
  LOGFONT lf;
  lf.lfHeight = -13;
  lf.lfCharSet = CHINESEBIG5_CHARSET;
  lf.lfWeight = FW_BOLD;
  HFONT bold = CreateFontIndirect(&lf);
  lf.lfWeight = FW_NORMAL;
  HFONT normal = CreateFontIndirect(&lf);
  HGDIOBJ old = SelectObject(dc, bold);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  RECT cap{pad, pad, r.right - pad, pad + 18};
  DrawText(dc, box.caption.c_str(), -1, &cap, DT_SINGLELINE | DT_END_ELLIPSIS);
  RECT line{pad, cap.bottom + 2, r.right - pad, cap.bottom + 3};
  FillRect(dc, &line, GetStockObject(GRAY_BRUSH));
  int icon = 28;
  UINT kind = box.type & 0xF0;
  draw_icon(dc, kind, pad, line.bottom + pad, icon);
  SelectObject(dc, normal);
  SetTextColor(dc, RGB(0, 0, 0));
  int left = kind ? pad * 2 + icon : pad;
  RECT text{left, line.bottom + pad, r.right - pad, r.bottom - pad};
  DrawText(dc, box.text.c_str(), -1, &text, DT_WORDBREAK);
  SelectObject(dc, old);
  DeleteObject(bold);
  DeleteObject(normal);
  EndPaint(hwnd, &ps);
}

// Without a screen nobody sees the box: its caption and text go to the
// error stream, so that a log shows what the program waits for (a driver
// answers it with keys, as a user would).
void tell_headless_log(WindowSystem& ws, const Box& box) {
  if (std::strcmp(ws.display().name(), "headless") != 0) return;
  std::fprintf(stderr, "MessageBox \"%s\": %s (waiting for an answer)\n", platform::utf8FromUtf16(box.caption).c_str(),
               platform::utf8FromUtf16(box.text).c_str());
}

int default_result(const Box& box) {
  bool two = (box.type & 0xF) == MB_OKCANCEL;
  return two && (box.type & MB_DEFBUTTON2) ? IDCANCEL : IDOK;
}

// The box's message as what it shows (WM_GETPLAINTEXT), for test drivers.
LRESULT publish_text(const std::u16string& text, WPARAM size, LPARAM buffer) {
  if (buffer && size > 0) {
    std::size_t n = std::min(text.size(), std::size_t(size) - 1);
    std::copy_n(text.data(), n, reinterpret_cast<WCHAR*>(buffer));
    reinterpret_cast<WCHAR*>(buffer)[n] = 0;
  }
  return LRESULT(text.size());
}

LRESULT box_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* box = reinterpret_cast<Box*>(GetWindowLongPtr(hwnd, GWL_USERDATA));
  switch (msg) {
    case WM_CREATE:
      SetWindowLongPtr(hwnd, GWL_USERDATA,
                       reinterpret_cast<std::intptr_t>(reinterpret_cast<CREATESTRUCT*>(lp)->lpCreateParams));
      return 0;
    case WM_PAINT:
      if (box) paint(hwnd, *box);
      return 0;
    case WM_COMMAND:
      if (box && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)) box->result = LOWORD(wp);
      return 0;
    case WM_KEYDOWN:
      if (!box) return 0;
      if (wp == VK_RETURN) box->result = default_result(*box);
      if (wp == VK_TBACK) box->result = (box->type & 0xF) == MB_OKCANCEL ? IDCANCEL : IDOK;
      return 0;
    case WM_CLOSE:
      if (box) box->result = (box->type & 0xF) == MB_OKCANCEL ? IDCANCEL : IDOK;
      return 0;
    case WM_GETPLAINTEXT: return box ? publish_text(box->text, wp, lp) : 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}

}  // namespace
}  // namespace platform::gui

using namespace platform::gui;

namespace {

// A box the phone screen's width, centred on a desktop window, with room
// for its soft keys under it.
Rect box_area_on(const Window& desktop) {
  const ScreenMetrics& m = screen_metrics();
  int width = std::min(desktop.width(), m.width);
  int height = std::min(desktop.height() - m.softkey_height, m.height / 2);
  int left = desktop.rect.left + (desktop.width() - width) / 2;
  int top = desktop.rect.top + (desktop.height() - height - m.softkey_height) / 2;
  return Rect{left, top, left + width, top + height};
}

}  // namespace

int MessageBox(HWND owner, const WCHAR* text, const WCHAR* caption, UINT type) {
  install_shell();
  static bool registered = false;
  if (!registered) {
    WNDCLASS wc;
    wc.lpfnWndProc = box_proc;
    wc.lpszClassName = kMessageBoxClass;
    RegisterClass(&wc);
    registered = true;
  }
  WindowSystem& ws = WindowSystem::instance();
  Window* o = owner ? ws.get(owner) : nullptr;
  HWND top_owner = o ? ws.top_level_of(o)->handle : nullptr;
  Box box{text ? text : u"", caption ? caption : u"", type, 0};
  Window* root = o ? ws.screen_root(o) : nullptr;
  bool on_desktop_window = root && root->is_desktop_window();
  Rect work = on_desktop_window ? box_area_on(*root) : screen_metrics().work_area();
  ModalScope modal;
  HWND hwnd = CreateWindow(kMessageBoxClass, box.caption.c_str(), WS_VISIBLE, work.left, work.top, work.width(),
                           work.height(), top_owner, nullptr, nullptr, &box);
  if (!hwnd) return 0;
  // The soft keys of the box: "確定" alone (menu 1) or with "取消" (menu 2).
  HINSTANCE shell = platform::resources::module(u"platform-shell");
  static bool menus_added = false;
  if (!menus_added) {
    platform::resources::add_menu(shell, 1, {{IDOK, u"\u78ba\u5b9a", 0, {}}});
    platform::resources::add_menu(shell, 2, {{IDOK, u"\u78ba\u5b9a", 0, {}}, {IDCANCEL, u"\u53d6\u6d88", 0, {}}});
    menus_added = true;
  }
  SHMENUBARINFO mb;
  mb.hwndParent = hwnd;
  mb.hInstRes = shell;
  mb.nToolBarId = (type & 0xF) == MB_OKCANCEL ? 2 : 1;
  SHCreateMenuBar(&mb);
  SendMessage(mb.hwndMB, SHCMBM_OVERRIDEKEY, VK_TBACK, MAKELPARAM(SHMBOF_NODEFAULT | SHMBOF_NOTIFY, 0));
  // On a desktop window the box has no band of the screen: its keys go under it.
  if (on_desktop_window)
    MoveWindow(mb.hwndMB, work.left, work.bottom, work.width(), screen_metrics().softkey_height, TRUE);
  SetFocus(hwnd);
  tell_headless_log(ws, box);
  modal.run(hwnd, [&] { return box.result != 0 || !IsWindow(hwnd); });
  return box.result ? box.result : IDCANCEL;
}
