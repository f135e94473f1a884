// The launcher's pictures: its background and its three buttons, each in
// its normal, hover and pressed look, drawn for this product. A button's
// picture starts from the part of the background it covers, so its rounded
// corners sit on the right colours.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "canvas.h"

namespace launcherart {

enum class ButtonState { Normal, Hover, Pressed };

struct Picture {
  std::string name;  // file name stem, e.g. "setup-hover"
  std::unique_ptr<Canvas> canvas;
};

// Sizes and places as the launcher shows them.
constexpr int kBackgroundWidth = 548, kBackgroundHeight = 307;
struct ButtonPlace {
  const char* name;
  int x, y, width, height;
};
constexpr ButtonPlace kSetup{"setup", 255, 40, 235, 55};
constexpr ButtonPlace kManual{"manual", 255, 128, 235, 74};
constexpr ButtonPlace kClose{"close", 502, 7, 34, 13};

std::unique_ptr<Canvas> drawBackground();
std::unique_ptr<Canvas> drawButton(const Canvas& background, const ButtonPlace& place, ButtonState state);
// The background and the nine button pictures, named "background",
// "setup-normal", "setup-hover", "setup-pressed", "manual-...", "close-...".
std::vector<Picture> drawAll();

}  // namespace launcherart
