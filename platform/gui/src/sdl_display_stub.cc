/*
 * Supplies a make_sdl_display that creates no display and returns null.
 */
#include "display.h"

namespace platform::gui {
std::unique_ptr<Display> make_sdl_display() { return nullptr; }
}  // namespace platform::gui
