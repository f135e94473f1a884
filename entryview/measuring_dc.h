// A device context for measuring: the view window's, or a memory context
// when the view has no window.
#pragma once

#include "platform/win_gdi.h"
#include "platform/win_user.h"

namespace entryview {

class MeasuringDc {
 public:
  explicit MeasuringDc(HWND window) : window_(window) {
    dc_ = window ? GetDC(window) : nullptr;
    if (!dc_) {
      dc_ = CreateCompatibleDC(nullptr);
      memory_ = true;
    }
  }
  ~MeasuringDc() {
    if (memory_)
      DeleteDC(dc_);
    else
      ReleaseDC(window_, dc_);
  }
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_ = nullptr;
  bool memory_ = false;
};

}  // namespace entryview
