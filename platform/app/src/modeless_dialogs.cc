#include "modeless_dialogs.h"

#include <algorithm>

#include "platform/win_shell.h"

namespace app {

void ModelessDialogs::remove(HWND dialog) { open_.erase(std::remove(open_.begin(), open_.end(), dialog), open_.end()); }

bool ModelessDialogs::navigate(MSG* msg) const {
  for (HWND d : open_)
    if (IsDialogMessage(d, msg)) return true;
  return false;
}

ModelessDialogs& modelessDialogs() {
  static auto* dialogs = new ModelessDialogs;
  return *dialogs;
}

}  // namespace app
