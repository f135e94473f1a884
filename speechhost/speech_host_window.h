// The speech host's hidden window: it serves the speak request, the voice
// settings request and the exit request of the other programs.
#pragma once

#include <platform/win_types.h>

#include "engine_holder.h"

namespace speechhost {

class SpeechHostWindow {
 public:
  // Registers the class (named by string 40204) and creates the window,
  // never shown. False when the window cannot be made.
  bool create(HINSTANCE instance);

 private:
  static LRESULT procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void onCreate();
  LRESULT onSpeakRequest(HWND window, WPARAM wParam, LPARAM lParam);
  [[noreturn]] void onExitRequest();
  void onDestroy();

  EngineHolder holder_;
  UINT exitMessage_ = 0;
  UINT optionsMessage_ = 0;
};

}  // namespace speechhost
