#include "modeless_dialogs.h"

#include <algorithm>

#include "platform/win_shell.h"

namespace app {

void ModelessDialogs::remove(HWND dialog) { open_.erase(std::remove(open_.begin(), open_.end(), dialog), open_.end()); }

bool ModelessDialogs::navigate(MSG* msg) const {
  // A copy: moving the focus may run handlers that end a dialog.
  const std::vector<HWND> open = open_;
  for (HWND d : open)
    if (IsDialogMessage(d, msg)) return true;
  return false;
}

ModelessDialogs& modelessDialogs() {
  static auto* dialogs = new ModelessDialogs;
  return *dialogs;
}

}  // namespace app
