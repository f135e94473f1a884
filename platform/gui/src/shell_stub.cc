/*
 * Describes no soft-key bars: the text is always empty.
 */
#include "shell_state.h"

namespace platform::gui {
std::string describe_softkey_bars() { return {}; }
}  // namespace platform::gui
