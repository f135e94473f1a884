// Read-back of the shell's state for the test driver.
#pragma once

#include <string>

namespace platform::gui {

// Each soft-key bar of this process: its owner, left and right keys and the
// items of its menus with their states, one per line.
std::string describe_softkey_bars();

}  // namespace platform::gui
