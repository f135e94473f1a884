// The shell's internals shared by its files, and its read-back for the
// test driver.
#pragma once

#include <string>

#include "platform/win_types.h"

namespace platform::gui {

// Registers the shell's classes and hooks; idempotent, done on the first
// window creation.
void install_shell();
void press_soft_key(int index, HWND bar_window);
HWND active_bar();
void register_controls();

// Each soft-key bar of this process: its owner, left and right keys and the
// items of its menus with their states, one per line.
std::string describe_softkey_bars();

}  // namespace platform::gui
