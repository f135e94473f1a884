/*
 * Picks the phone screen's geometry and zoom in function-local statics, so the environment is read
 * on the first call and later changes to it have no effect.
 */
#include "screen_metrics.h"

#include "platform/system_settings.h"

#include <cstdlib>
#include <string>

namespace platform::gui {

const ScreenMetrics& screen_metrics() {
  static const ScreenMetrics m = [] {
    ScreenMetrics s;
    const char* v = std::getenv("WORDSEEK_SCREEN");
    if (v && std::string(v) == "176") {
      s.width = 176;
      s.height = 220;
      s.status_height = 18;
      s.softkey_height = 20;
      s.scroll_width = 4;
    }
    return s;
  }();
  return m;
}

double time_scale() { return platform::timeScale(); }

int display_zoom() {
  static const int zoom = [] {
    const char* v = std::getenv("WORDSEEK_ZOOM");
    int z = v ? std::atoi(v) : 2;
    // Text that atoi cannot read gives 0 and falls back to 2, as does a value out of range: 9
    // gives 2, not 8.
    return z >= 1 && z <= 8 ? z : 2;
  }();
  return zoom;
}

}  // namespace platform::gui
