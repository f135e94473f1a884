#include "speech_host_window.h"

#include <unistd.h>

#include <app/resources.h>
#include <common/program_messages.h>
#include <platform/win_gdi.h>

#include "speak_request.h"
#include "speech_settings.h"
#include "voice_settings_dialog.h"
#include "speechhost_resources.h"

namespace speechhost {

bool SpeechHostWindow::createHidden() {
  exitMessage_ = RegisterWindowMessage(quibo::kProcessExitMessage);
  optionsMessage_ = RegisterWindowMessage(quibo::kSpeechOptionsMessage);
  const std::u16string name = app::loadString(res::IDS_WINDOW_NAME);
  if (name.empty()) return false;
  app::WindowOptions options;
  options.className = name;
  options.title = name;
  options.style = WS_CAPTION;
  options.rect = RECT{0, 0, 0, 0};
  options.background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  return create(options);
}

bool SpeechHostWindow::onCreate() {
  holder_.ensure(quibo::kSpeakEnglish);
  applySavedSettings(holder_);
  return true;
}

bool SpeechHostWindow::onCopyData(HWND, const COPYDATASTRUCT& data) {
  std::optional<SpeakRequest> request = readSpeakRequest(data);
  if (!request) return false;  // refused
  if (!holder_.hasEngineFor(request->language)) {
    holder_.ensure(request->language);
    applySavedSettings(holder_);
  }
  if (!holder_.hasEngineFor(request->language)) return false;
  if (request->text) holder_.speak(*request->text);
  return true;
}

std::optional<LRESULT> SpeechHostWindow::onMessage(UINT message, WPARAM, LPARAM) {
  if (message == exitMessage_) onExitRequest();
  if (message == optionsMessage_) {
    // The sender waits until the dialog closes; speak requests are served
    // meanwhile. A second request while it is open is answered at once.
    if (settingsOpen_) return 0;
    settingsOpen_ = true;
    VoiceSettingsDialog dialog(holder_);
    dialog.runModal(nullptr);
    settingsOpen_ = false;
    return 0;
  }
  return std::nullopt;
}

void SpeechHostWindow::onExitRequest() {
  holder_.release();
  _exit(0);  // at once, even while speech is heard: nothing is left to save
}

void SpeechHostWindow::onDestroy() {
  holder_.release();
  PostQuitMessage(0);
}

}  // namespace speechhost
