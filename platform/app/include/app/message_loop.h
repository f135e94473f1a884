// The program's main message loop.
#pragma once

namespace app {

// Runs until WM_QUIT and returns its exit code (-1 when the window system
// failed). Keys meant for an open modeless dialog's navigation go to it.
int runMessageLoop();

}  // namespace app
