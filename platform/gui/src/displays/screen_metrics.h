// The phone screen's geometry, chosen by WORDSEEK_SCREEN (240 or 176).
#pragma once

#include "surface.h"

namespace platform::gui {

struct ScreenMetrics {
  int width = 240;
  int height = 320;
  int status_height = 24;   // status strip at the top (title of the active window)
  int softkey_height = 26;  // soft-key bar at the bottom
  int scroll_width = 6;     // a window's vertical scroll bar
  Rect screen() const { return {0, 0, width, height}; }
  Rect work_area() const { return {0, status_height, width, height - softkey_height}; }
  Rect softkey_area() const { return {0, height - softkey_height, width, height}; }
};

// Read once from the environment; 240 unless WORDSEEK_SCREEN is 176.
const ScreenMetrics& screen_metrics();
// Timer and tick speed-up (WORDSEEK_TIME_SCALE, default 1, at least 0.001).
double time_scale();
// WORDSEEK_ZOOM, default 2 (1..8).
int display_zoom();

}  // namespace platform::gui
