// The one modal sequence of message boxes, popup menus and dialogs: the
// focus is remembered before the owned window is made, a nested loop runs
// until the window is done (or gone), then the window is destroyed and the
// focus goes back where it was.
#pragma once

#include <functional>

#include "platform/win_user.h"
#include "window_system.h"

namespace platform::gui {

class ModalScope {
 public:
  // Before the modal window is created.
  ModalScope() : previousFocus_(GetFocus()) {}
  ~ModalScope() {
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
    if (previousFocus_ && IsWindow(previousFocus_)) SetFocus(previousFocus_);
  }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

  // Runs the nested loop for `window` until `done` (see
  // WindowSystem::modal_loop for take_first); the window goes with the scope.
  void run(HWND window, const std::function<bool()>& done, const std::function<bool(const MSG&)>& takeFirst = {}) {
    window_ = window;
    WindowSystem::instance().modal_loop(done, takeFirst);
  }

 private:
  HWND previousFocus_;
  HWND window_ = nullptr;
};

}  // namespace platform::gui
