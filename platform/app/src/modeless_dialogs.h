// The modeless dialogs open in this process, whose keys the message loop
// hands to the dialog navigation first.
#pragma once

#include <vector>

#include "platform/win_messages.h"

namespace app {

class ModelessDialogs {
 public:
  void add(HWND dialog) { open_.push_back(dialog); }
  void remove(HWND dialog);
  // True when msg was a navigation key of one of the dialogs (and done).
  bool navigate(MSG* msg) const;

 private:
  std::vector<HWND> open_;
};

ModelessDialogs& modelessDialogs();

}  // namespace app
