// A small program showing the platform's window system: a frame with a
// soft-key bar, a text box, a list view that follows it, a message box and
// a timer that counts seconds in the title.
#include <string>

#include "platform/win_controls.h"
#include "platform/win_gdi.h"
#include "platform/win_resources.h"
#include "platform/win_shell.h"
#include "platform/win_user.h"

namespace {

// Runs a single-window program whose state is two control handles and a seconds counter, all
// file-wide. main registers the menu first, because creating the frame runs WM_CREATE, which
// builds both controls and the soft-key bar from that menu. After that, input takes two paths:
// menu commands and timer ticks reach frame_proc, while the message loop picks out Enter, Up and
// Down typed in the text box before they are dispatched.
constexpr int kEdit = 100;
constexpr int kList = 101;
constexpr UINT kCmdAdd = 40001;
constexpr UINT kCmdAbout = 40002;
constexpr UINT kCmdExit = 40003;
constexpr UINT kCmdClear = 40004;

// Both handles are set in WM_CREATE; add_row and the message loop rely on them.
HWND g_edit = nullptr;
HWND g_list = nullptr;
int g_seconds = 0;

// Moves the text box's content to a new last row; empty text adds nothing. The buffer holds 63
// characters plus the NUL, so longer text is cut.
void add_row() {
  WCHAR text[64];
  GetWindowText(g_edit, text, 64);
  if (!text[0]) return;
  LVITEM item;
  item.mask = LVIF_TEXT;
  // Rows count from 0, so the current count is the index just past the end: with 3 rows, the new
  // one gets index 3.
  item.iItem = int(SendMessage(g_list, LVM_GETITEMCOUNT, 0, 0));
  item.pszText = text;
  SendMessage(g_list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
  SetWindowText(g_edit, u"");
}

LRESULT frame_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE: {
      RECT r;
      GetClientRect(h, &r);
      g_edit = CreateWindow(WC_EDIT, u"", WS_CHILD | WS_VISIBLE | WS_BORDER, 4, 4, r.right - 8, 22, h,
                            reinterpret_cast<HMENU>(std::intptr_t(kEdit)), nullptr, nullptr);
      // The text box ends at 4 + 22 = 26, so the list starts 4 pixels below it; a height of bottom
      // - 34 leaves 4 pixels under it too.
      g_list = CreateWindow(WC_LISTVIEW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                            4, 30, r.right - 8, r.bottom - 34, h, reinterpret_cast<HMENU>(std::intptr_t(kList)),
                            nullptr, nullptr);
      SHMENUBARINFO mb;
      mb.hwndParent = h;
      // Must match the menu id given in add_resources.
      mb.nToolBarId = 1;
      mb.hInstRes = GetModuleHandle(nullptr);
      SHCreateMenuBar(&mb);
      // Has the Back key reported to this frame as WM_HOTKEY, which passes it on to the focused
      // window.
      SendMessage(mb.hwndMB, SHCMBM_OVERRIDEKEY, VK_TBACK,
                  MAKELPARAM(SHMBOF_NODEFAULT | SHMBOF_NOTIFY, SHMBOF_NODEFAULT | SHMBOF_NOTIFY));
      SetTimer(h, 1, 1000, nullptr);
      SetFocus(g_edit);
      return 0;
    }
    case WM_TIMER: {
      std::string s = "Demo " + std::to_string(++g_seconds) + "s";
      // Widening char by char works because the title is plain ASCII.
      std::u16string t(s.begin(), s.end());
      SetWindowText(h, t.c_str());
      return 0;
    }
    case WM_HOTKEY: SHSendBackToFocusWindow(msg, wp, lp); return 0;
    case WM_KEYDOWN:
      return 0;
    case WM_COMMAND:
      switch (LOWORD(wp)) {
        case kCmdAdd: add_row(); return 0;
        case kCmdClear: SendMessage(g_list, LVM_DELETEALLITEMS, 0, 0); return 0;
        case kCmdAbout:
          MessageBox(h, u"平台示範程式\nWindow system demonstration", u"Demo", MB_OK | MB_ICONINFORMATION);
          return 0;
        case kCmdExit: DestroyWindow(h); return 0;
        default: return 0;
      }
    case WM_CLOSE: DestroyWindow(h); return 0;
    // Ends the loop in main; Exit and WM_CLOSE both get here through DestroyWindow.
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(h, msg, wp, lp);
  }
}

void add_resources() {
  HINSTANCE self = GetModuleHandle(nullptr);
  platform::resources::add_menu(self, 1,
                                {{kCmdAdd, u"加入", 0, {}},
                                 {0, u"功能表", MF_POPUP,
                                  {{kCmdClear, u"清除", 0, {}}, {kCmdAbout, u"關於", 0, {}}, {kCmdExit, u"退出", 0, {}}}}});
}

}  // namespace

int main() {
  add_resources();
  WNDCLASS wc;
  wc.lpfnWndProc = frame_proc;
  wc.lpszClassName = u"PlatformDemo";
  wc.hbrBackground = GetStockObject(WHITE_BRUSH);
  RegisterClass(&wc);
  HWND frame = CreateWindow(u"PlatformDemo", u"Demo", WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr,
                            nullptr, GetModuleHandle(nullptr), nullptr);
  if (!frame) return 1;
  MSG m;
  // Stops on WM_QUIT (0) and on an error (-1).
  while (GetMessage(&m, nullptr, 0, 0) > 0) {
    // Enter in the text box adds the row, as the left soft key does.
    if (m.message == WM_KEYDOWN && m.wParam == VK_RETURN && m.hwnd == g_edit) {
      add_row();
      continue;
    }
    // Up and Down move through the list from the text box.
    if (m.message == WM_KEYDOWN && (m.wParam == VK_UP || m.wParam == VK_DOWN) && m.hwnd == g_edit) {
      // Sent straight to the list, so the focus stays in the text box and typing can go on.
      SendMessage(g_list, WM_KEYDOWN, m.wParam, m.lParam);
      continue;
    }
    DispatchMessage(&m);
  }
  return int(m.wParam);
}
