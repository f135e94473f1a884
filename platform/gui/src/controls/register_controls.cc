// The control classes every program can create by name, registered once
// before the first window or dialog.
#include "control_base.h"
#include "shell_state.h"

namespace platform::gui {

void register_controls() {
  static bool done = false;
  if (done) return;
  done = true;
  register_edit();
  register_static_and_button();
  register_list_box_and_up_down();
  register_list_view();
}

}  // namespace platform::gui
