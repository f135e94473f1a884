// The speech host's hidden window: it serves the speak request, the voice
// settings request and the exit request of the other programs.
#pragma once

#include <optional>

#include <app/window.h>

#include "engine_holder.h"

namespace speechhost {

class SpeechHostWindow : public app::Window {
 public:
  // Creates the window, never shown, with the class name and title of
  // string 40204. False when the window cannot be made.
  bool createHidden();

 protected:
  bool onCreate() override;
  // The speak request: true (answer 1) when it was taken.
  bool onCopyData(HWND sender, const COPYDATASTRUCT& data) override;
  std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void onDestroy() override;

 private:
  [[noreturn]] void onExitRequest();

  EngineHolder holder_;
  UINT exitMessage_ = 0;
  UINT optionsMessage_ = 0;
  bool settingsOpen_ = false;
};

}  // namespace speechhost
