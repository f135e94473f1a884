// Install: the desktop launcher on the installation medium. Shows its
// picture dialog until it is closed, then ends.
#include "launcher_dialog.h"
#include "platform/folders.h"

int main() {
  install::LauncherDialog dialog(platform::programFolder());
  return dialog.runModal(nullptr) == -1 ? 1 : 0;
}
