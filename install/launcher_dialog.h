// The desktop launcher: a picture of the product on a frameless desktop
// window with three image buttons (install, open the manual, close), each
// with its normal, hover and pressed picture.
//
// A button acts on the release of the left button over the button it was
// pressed on; a press on one and a release elsewhere does nothing. The
// installer ("setup") and the manual are looked for beside the launcher,
// never in the current folder; a missing file or one that cannot be started
// or opened is told in a message box and the launcher stays open.
#pragma once

#include <array>
#include <filesystem>

#include "app/dialog.h"

namespace install {

class LauncherDialog : public app::Dialog {
 public:
  // Buttons in the order they are tested for the pointer.
  enum Button { kNone = 0, kSetup = 1, kManual = 2, kClose = 3 };
  enum class Look { Normal, Hover, Pressed };

  // folder: where the installer and the manual are (the launcher's own).
  explicit LauncherDialog(std::filesystem::path folder);
  ~LauncherDialog() override;

  int hovered() const { return hover_; }
  int pressed() const { return pressed_; }
  Look look(Button b) const { return looks_[std::size_t(b)]; }
  // The button whose hit area holds the point (client coordinates).
  static Button buttonAt(POINT p);

 protected:
  bool onInitDialog() override;
  std::optional<LRESULT> onMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  void onDestroy() override;

 private:
  void onMouseMove(POINT p, bool leftDown);
  void onButtonDown(POINT p);
  void onButtonUp(POINT p);
  void show(Button b, Look look);
  void act(Button b);
  void startSetup();
  void openManual();
  void tell(UINT textId);

  std::filesystem::path folder_;
  std::array<HBITMAP, 4> shown_{};  // the background, then each button's current picture
  std::array<Look, 4> looks_{};
  int hover_ = kNone;
  int pressed_ = kNone;
};

}  // namespace install
