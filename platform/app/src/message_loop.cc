#include "app/message_loop.h"

#include "modeless_dialogs.h"
#include "platform/win_user.h"

namespace app {

int runMessageLoop() {
  MSG m;
  for (;;) {
    BOOL got = GetMessage(&m, nullptr, 0, 0);
    if (got == 0) return int(m.wParam);
    if (got < 0) return -1;
    if (modelessDialogs().navigate(&m)) continue;
    DispatchMessage(&m);
  }
}

}  // namespace app
