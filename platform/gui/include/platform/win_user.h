// Windows, messages, timers, focus and the message loop.
//
// Every process has one user-interface thread: the thread that creates its
// first window. All functions here must be called on it, except PostMessage
// to a window of this process, which any thread may call. Windows are owned by the
// window system; a handle stays valid until DestroyWindow (which destroys
// children first and sends WM_DESTROY to each). Handles of windows of other
// processes (from FindWindow) may be given to SendMessage(Timeout), PostMessage,
// IsWindow, SetForegroundWindow and GetClassName/GetWindowText only.
#pragma once

#include "platform/win_messages.h"
#include "platform/win_types.h"

// Window styles (the ones the suite uses).
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;  // accepted; windows are always clipped so
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;  // accepted; windows are always clipped so
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_OVERLAPPED = 0x00000000;

// Extended styles. A top-level window with WS_EX_APPWINDOW is a desktop
// window of its own rather than a phone screen: the desktop display shows it
// at its own size (no zoom), centred, without a frame or title bar (unless
// WS_CAPTION), and without the status strip and soft-key band. Windows it
// owns (its message boxes) are shown inside it. Mouse moves over it arrive
// as WM_MOUSEMOVE with MK_LBUTTON in wParam while the left button is down.
constexpr DWORD WS_EX_APPWINDOW = 0x00040000;

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;

constexpr int CW_USEDEFAULT = std::int32_t(0x80000000);

struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = nullptr;
  HICON hIcon = nullptr;
  HCURSOR hCursor = nullptr;
  HBRUSH hbrBackground = nullptr;  // used by DefWindowProc's WM_ERASEBKGND
  const WCHAR* lpszMenuName = nullptr;
  const WCHAR* lpszClassName = nullptr;
};

// Registering a class name twice in a process fails (returns 0) unless the
// procedure is the same, in which case the class is kept and 1 returned.
// Each window of the class gets cbWndExtra zeroed bytes (at most
// kMaxWindowExtra), read and written by byte offset with Get/SetWindowLong;
// class-extra bytes are not kept, so a class asking for them is refused.
constexpr int kMaxWindowExtra = 256;
ATOM RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(const WCHAR* className, HINSTANCE instance);

// Top-level windows (no WS_CHILD) are placed at the screen's work area when
// x or width is CW_USEDEFAULT. hMenu of a child is its control id. Sends
// WM_CREATE (a -1 result destroys the window and returns null), then WM_SIZE.
HWND CreateWindowEx(DWORD exStyle, const WCHAR* className, const WCHAR* title, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* createParam);
inline HWND CreateWindow(const WCHAR* className, const WCHAR* title, DWORD style, int x, int y, int width, int height,
                         HWND parent, HMENU menuOrId, HINSTANCE instance, void* createParam) {
  return CreateWindowEx(0, className, title, style, x, y, width, height, parent, menuOrId, instance, createParam);
}
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
constexpr int SW_SHOWNA = 8;
BOOL ShowWindow(HWND hwnd, int command);  // result: was it visible before
BOOL IsWindowVisible(HWND hwnd);          // visible and every ancestor visible
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

// Rectangles: a child's position is relative to its parent's client area,
// which is the whole window except the strip of a vertical scroll bar.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
inline constexpr HWND HWND_TOP = nullptr;
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL GetClientRect(HWND hwnd, RECT* rect);  // (0, 0, width, height)
BOOL GetWindowRect(HWND hwnd, RECT* rect);  // screen coordinates
BOOL ScreenToClient(HWND hwnd, POINT* pt);
BOOL ClientToScreen(HWND hwnd, POINT* pt);
BOOL BringWindowToTop(HWND hwnd);

HWND GetParent(HWND hwnd);
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND hwnd);
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_CHILD = 5;
HWND GetWindow(HWND hwnd, UINT relation);  // children in z-order, top first

// Window text (UTF-16). GetWindowText copies at most maxCount-1 characters
// and a NUL; the result is the number of characters copied.
BOOL SetWindowText(HWND hwnd, const WCHAR* text);
int GetWindowText(HWND hwnd, WCHAR* buffer, int maxCount);
int GetWindowTextLength(HWND hwnd);
int GetClassName(HWND hwnd, WCHAR* buffer, int maxCount);

// Per-window values: the negative indexes below, or a byte offset into the
// window-extra bytes of its class (a value that does not fit inside them
// reads as 0 and is not written).
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWL_ID = -12;
constexpr int GWL_USERDATA = -21;
constexpr int GWL_WNDPROC = -4;
std::intptr_t GetWindowLong(HWND hwnd, int index);
std::intptr_t SetWindowLong(HWND hwnd, int index, std::intptr_t value);  // returns the old value
inline std::intptr_t GetWindowLongPtr(HWND h, int i) { return GetWindowLong(h, i); }
inline std::intptr_t SetWindowLongPtr(HWND h, int i, std::intptr_t v) { return SetWindowLong(h, i, v); }

// Messages. SendMessage calls the procedure now (for a window of another
// process it waits for the answer while still answering messages sent to
// this process). PostMessage queues; a null hwnd posts to this thread.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// The same with a time limit for a window of another process: non-zero when
// the answer came (in *result), 0 when the window or its process is gone,
// the message may not cross, or no answer came within timeout milliseconds
// (scaled like timers). A plain SendMessage to another process waits as long
// as that process lives (its dialog may be open) and returns 0 when it ends.
// Only registered messages, WM_COPYDATA, WM_CLOSE and WM_NULL cross
// processes; a program's windows never receive anything else from outside.
// The flags are accepted and change nothing: every call ends at its limit.
constexpr UINT SMTO_NORMAL = 0x0000;
constexpr UINT SMTO_BLOCK = 0x0001;
constexpr UINT SMTO_ABORTIFHUNG = 0x0002;
LRESULT SendMessageTimeout(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT flags, UINT timeout,
                           std::uintptr_t* result);
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Registered messages: the same name gives the same number in every process
// of the user, in WM_REGISTERED_FIRST..0xFFFF; 0 on failure.
UINT RegisterWindowMessage(const WCHAR* name);

// The message loop. GetMessage waits for the next message; it returns 0 for
// WM_QUIT and -1 when the window system failed. Painting (WM_PAINT) and
// timers (WM_TIMER) are produced when nothing is posted, as on the device.
BOOL GetMessage(MSG* msg, HWND filter, UINT first, UINT last);
constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;
BOOL PeekMessage(MSG* msg, HWND filter, UINT first, UINT last, UINT remove);
BOOL TranslateMessage(const MSG* msg);  // key presses of printable keys are already WM_CHAR here
LRESULT DispatchMessage(const MSG* msg);
void PostQuitMessage(int exitCode);
BOOL WaitMessage();

// Painting. InvalidateRect(null rect) invalidates the whole client area;
// erase asks for WM_ERASEBKGND at BeginPaint. BeginPaint gives a device
// context clipped to the invalid part (children excluded) and validates it.
struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE;
  RECT rcPaint;
};
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL UpdateWindow(HWND hwnd);  // sends WM_PAINT now when something is invalid
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);

// Timers. The interval is scaled by the WORDSEEK_TIME_SCALE setting (2 =
// twice as fast). Setting an existing id restarts it.
UINT SetTimer(HWND hwnd, UINT id, UINT milliseconds, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT id);

// Keyboard focus: keys go to the focused window. SetFocus returns the window
// that had it and sends WM_KILLFOCUS / WM_SETFOCUS.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetActiveWindow();
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND hwnd);  // also for a window of another process
HWND SetCapture(HWND hwnd);
HWND GetCapture();
BOOL ReleaseCapture();

// Finds a visible or hidden top-level window, of this or another process of
// the same user, by class name and (when not null) title.
HWND FindWindow(const WCHAR* className, const WCHAR* title);

// Screen metrics of the phone screen (WORDSEEK_SCREEN: 240 gives 240x320,
// 176 gives 176x220).
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CYCAPTION = 4;  // the status strip at the top of the screen
constexpr int SM_CYMENU = 15;    // the soft-key bar at the bottom
constexpr int SM_CXVSCROLL = 2;  // width of a window's vertical scroll bar
int GetSystemMetrics(int index);
// The part of the screen a full-screen frame covers: below the status strip,
// above the soft-key bar.
RECT GetWorkArea();

// Cursors. The wait cursor is shown while set (on the desktop it is the
// desktop's busy cursor; headless it is only recorded).
inline HCURSOR const IDC_ARROW = reinterpret_cast<HCURSOR>(std::uintptr_t(32512));
inline HCURSOR const IDC_IBEAM = reinterpret_cast<HCURSOR>(std::uintptr_t(32513));
inline HCURSOR const IDC_WAIT = reinterpret_cast<HCURSOR>(std::uintptr_t(32514));
inline HCURSOR const IDC_NO = reinterpret_cast<HCURSOR>(std::uintptr_t(32648));
HCURSOR LoadCursor(HINSTANCE instance, HCURSOR id);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// The pointer. Before every pointer message the window under the pointer
// (or the capture) gets WM_SETCURSOR (wParam: that window, lParam:
// MAKELPARAM(HTCLIENT, the mouse message)); DefWindowProc asks the parent
// first and then shows the class cursor. Positions are on the phone screen.
constexpr int HTCLIENT = 1;
BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);  // moves the pointer only; no message is sent
UINT GetDoubleClickTime();        // milliseconds, scaled like timers

// Key state as of the input message being handled: the high bit is set
// while the key is down (VK_CONTROL, VK_SHIFT, or any other key).
SHORT GetKeyState(int virtualKey);

DWORD GetTickCount();  // milliseconds, scaled like timers

// Scroll bars of windows with WS_VSCROLL (drawn by the system in a strip of
// GetSystemMetrics(SM_CXVSCROLL) pixels on the right, outside the client
// area). The window keeps the values; the program moves its content.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};
// Result: the new position.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);  // result: the old position
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);  // adds or removes WS_VSCROLL

// Moves the client area's pixels by (dx, dy) and invalidates what is
// uncovered (SW_INVALIDATE, with SW_ERASE for erasing). Result: SIMPLEREGION
// or NULLREGION (0 for a bad window).
constexpr UINT SW_INVALIDATE = 0x0002;
constexpr UINT SW_ERASE = 0x0004;
constexpr UINT SW_SCROLLCHILDREN = 0x0001;
int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip, void* updateRegion, RECT* update,
                   UINT flags);
