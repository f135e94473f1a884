/*
 * Supplies a display that overrides nothing but its name, leaving the base class's empty defaults
 * in force, and chooses the display from the environment.
 */
#include <cstdlib>
#include <string>

#include "display.h"

namespace platform::gui {
namespace {

class HeadlessDisplay : public Display {
 public:
  const char* name() const override { return "headless"; }
};

}  // namespace

std::unique_ptr<Display> make_headless_display() { return std::make_unique<HeadlessDisplay>(); }

std::unique_ptr<Display> make_display() {
  const char* choice = std::getenv("WORDSEEK_DISPLAY");
  std::string c = choice ? choice : "";
  if (c == "headless") return make_headless_display();
  bool desktop = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  // A null from make_sdl_display falls through to headless, even when "sdl" was asked for; so does
  // an unrecognised choice.
  if (c == "sdl" || (c.empty() && desktop))
    if (auto d = make_sdl_display()) return d;
  return make_headless_display();
}

}  // namespace platform::gui
