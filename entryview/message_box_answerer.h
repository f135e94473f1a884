// Test and tool helper: answers the message boxes that come up in a program
// nobody watches (the headless display).
//
// A message box runs a nested message loop until it is answered, so a view
// that reports list misuse in one would stop a test or a tool for good. While
// an answerer lives, a thread timer closes every message box that has the
// focus (as OK) and counts it. Single-threaded, like the view.
#pragma once

#include <string_view>

#include "platform/win_shell.h"
#include "platform/win_user.h"

namespace entryview::testing {

class MessageBoxAnswerer {
 public:
  MessageBoxAnswerer() : timer_(SetTimer(nullptr, 0, kPeriodMs, &answer)) {}
  ~MessageBoxAnswerer() {
    if (timer_) KillTimer(nullptr, timer_);
  }
  MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
  MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

  // Message boxes closed so far in this process.
  static int answered() { return count(); }

 private:
  static constexpr UINT kPeriodMs = 20;

  static void answer(HWND, UINT, UINT, DWORD) {
    HWND focus = GetFocus();
    WCHAR name[32] = {};
    if (!focus || GetClassName(focus, name, 32) <= 0 || std::u16string_view(name) != kMessageBoxClass) return;
    ++count();
    PostMessage(focus, WM_CLOSE, 0, 0);
  }
  static int& count() {
    static int closed = 0;
    return closed;
  }

  UINT timer_;
};

}  // namespace entryview::testing
