// Test helper: a program with one window that answers the inter-process
// tests (see ipc_test.cc). It doubles "WM_TEST_DOUBLE"'s wParam; for
// WM_COPYDATA it asks the sender back ("WM_TEST_BACK") before answering,
// so the sender must serve that request while it waits. "WM_TEST_HANG"
// never answers (the handler stops for good, as a hung program does);
// "WM_TEST_DIALOG" answers 5 after a message box that closes itself after
// wParam milliseconds (a dialog the sender must wait for).
#include <unistd.h>

#include "platform/gui_driver.h"
#include "platform/win_shell.h"
#include "platform/win_user.h"

namespace {

UINT g_double = 0;
UINT g_back = 0;
UINT g_hang = 0;
UINT g_dialog = 0;

void answer_box(HWND h, UINT, UINT id, DWORD) {
  KillTimer(h, id);
  platform::driver::press_key(VK_RETURN);
}

LRESULT peer_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == g_double) return LRESULT(w * 2);
  if (m == g_hang)
    for (;;) pause();
  if (m == g_dialog) {
    SetTimer(h, 1, UINT(w), answer_box);
    MessageBox(h, u"wait", u"peer", MB_OK);
    return 5;
  }
  if (m == WM_COPYDATA) {
    const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(l);
    LRESULT back = SendMessage(reinterpret_cast<HWND>(w), g_back, 7, 0);
    LRESULT sum = 0;
    for (DWORD i = 0; i < cds->cbData; ++i) sum += static_cast<const unsigned char*>(cds->lpData)[i];
    return LRESULT(cds->dwData) + sum + back;
  }
  if (m == WM_DESTROY) {
    PostQuitMessage(3);
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

}  // namespace

int main() {
  g_double = RegisterWindowMessage(u"WM_TEST_DOUBLE");
  g_back = RegisterWindowMessage(u"WM_TEST_BACK");
  g_hang = RegisterWindowMessage(u"WM_TEST_HANG");
  g_dialog = RegisterWindowMessage(u"WM_TEST_DIALOG");
  WNDCLASS wc;
  wc.lpfnWndProc = peer_proc;
  wc.lpszClassName = u"IpcPeer";
  RegisterClass(&wc);
  if (!CreateWindow(u"IpcPeer", u"peer", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr)) return 1;
  MSG m;
  while (GetMessage(&m, nullptr, 0, 0) > 0) DispatchMessage(&m);
  return int(m.wParam);
}
