// Message numbers, virtual-key codes and notification codes of the window
// system. The numbering is ours; only WM_USER (1024, the first number free
// for a program's private messages) and the registered range (0xC000 and up,
// see RegisterWindowMessage) are fixed, because the programs rely on them.
#pragma once

#include "platform/win_types.h"

// Window life and state.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;  // lParam: const CREATESTRUCT*; -1 fails creation
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;  // lParam: MAKELPARAM(width, height) of the client
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;   // wParam: window that lost the focus
constexpr UINT WM_KILLFOCUS = 0x0008;  // wParam: window that gets the focus
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;  // lParam: const WCHAR*
constexpr UINT WM_GETTEXT = 0x000D;  // wParam: buffer size in chars, lParam: WCHAR*
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;  // wParam: HDC; non-zero result = erased
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_COPYDATA = 0x004A;  // wParam: sender HWND, lParam: const COPYDATASTRUCT*
constexpr UINT WM_NOTIFY = 0x004E;    // wParam: control id, lParam: NMHDR*
constexpr UINT WM_HOTKEY = 0x0052;    // wParam: id, lParam: MAKELPARAM(modifiers, key)

// Keyboard.
constexpr UINT WM_KEYDOWN = 0x0100;  // wParam: virtual key
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;  // wParam: UTF-16 code unit
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;  // wParam: MAKEWPARAM(id, code), lParam: control HWND
constexpr UINT WM_TIMER = 0x0113;    // wParam: timer id, lParam: TIMERPROC
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;  // wParam: MAKEWPARAM(SB_ code, position)
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_CTLCOLOREDIT = 0x0133;  // wParam: HDC, lParam: control; result: HBRUSH
constexpr UINT WM_CTLCOLORSTATIC = 0x0138;

// Mouse; lParam: MAKELPARAM(x, y) in client coordinates, wParam: the MK_
// flags of the buttons and keys held. A second left press on the same window
// soon after the first and near it comes as WM_LBUTTONDBLCLK when the window's
// class has CS_DBLCLKS.
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_MOUSEWHEEL = 0x020A;  // wParam: MAKEWPARAM(keys, delta), delta 120 per notch
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;

// What a window shows, as plain text (a view that draws its own content
// answers with the text it shows, without its markup); wParam: buffer size
// in characters, lParam: WCHAR* buffer (null: only the length). Result: the
// whole text's length; at most wParam-1 characters and a NUL are copied.
// Windows that do not answer (0) show no text of this kind. The headless
// driver's window description lists the text under the window.
constexpr UINT WM_GETPLAINTEXT = 0x03F0;

// First private message number of a program or control.
constexpr UINT WM_USER = 0x0400;
// First number handed out by RegisterWindowMessage.
constexpr UINT WM_REGISTERED_FIRST = 0xC000;

constexpr int WHEEL_DELTA = 120;
constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM w) { return std::int16_t(HIWORD(w)); }

// Scroll codes of WM_VSCROLL / WM_HSCROLL.
constexpr int SB_LINEUP = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_ENDSCROLL = 8;

// Virtual keys. Digits and letters are their ASCII codes ('0'..'9', 'A'..'Z').
constexpr UINT VK_BACK = 0x08;  // Backspace
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;  // Enter, also the phone's action key
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_TBACK = 0x1B;  // the phone's Back key
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_PRIOR = 0x21;
constexpr UINT VK_NEXT = 0x22;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_INSERT = 0x2D;
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_TSOFT1 = 0x70;  // left soft key
constexpr UINT VK_TSOFT2 = 0x71;  // right soft key
constexpr UINT VK_TSTAR = 0x77;   // '*'
constexpr UINT VK_TPOUND = 0x78;  // '#'

// Notification codes in HIWORD(wParam) of WM_COMMAND from controls.
constexpr int BN_CLICKED = 0;
constexpr int EN_SETFOCUS = 0x0100;
constexpr int EN_KILLFOCUS = 0x0200;
constexpr int EN_CHANGE = 0x0300;
constexpr int EN_UPDATE = 0x0400;
constexpr int EN_MAXTEXT = 0x0501;

// Dialog and message-box results.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

struct NMHDR {
  HWND hwndFrom = nullptr;
  std::uintptr_t idFrom = 0;
  UINT code = 0;
};

// WM_COPYDATA payload. The receiver may read lpData only while handling the
// message; across processes it is a copy in the receiver's memory.
struct COPYDATASTRUCT {
  std::uintptr_t dwData = 0;
  DWORD cbData = 0;
  const void* lpData = nullptr;
};

struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HINSTANCE hInstance = nullptr;
  HMENU hMenu = nullptr;  // for a child: its control id
  HWND hwndParent = nullptr;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  LONG style = 0;
  const WCHAR* lpszName = nullptr;
  const WCHAR* lpszClass = nullptr;
  DWORD dwExStyle = 0;
};

struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
};
