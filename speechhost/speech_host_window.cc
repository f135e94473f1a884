#include "speech_host_window.h"

#include <unistd.h>

#include <common/program_messages.h>
#include <platform/win_gdi.h>
#include <platform/win_resources.h>
#include <platform/win_user.h>

#include "speak_request.h"
#include "speech_host_resources.h"
#include "speech_settings.h"

namespace speechhost {
namespace {

SpeechHostWindow* g_window = nullptr;  // the one window of the process

}  // namespace

bool SpeechHostWindow::create(HINSTANCE instance) {
  exitMessage_ = RegisterWindowMessage(quibo::kProcessExitMessage);
  optionsMessage_ = RegisterWindowMessage(quibo::kSpeechOptionsMessage);
  WCHAR name[64] = {};
  if (LoadString(instance, kStringWindowName, name, 64) == 0) return false;
  WNDCLASS windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = &SpeechHostWindow::procedure;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = name;
  if (RegisterClass(&windowClass) == 0) return false;
  g_window = this;
  return CreateWindow(name, name, WS_CAPTION, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr) != nullptr;
}

LRESULT SpeechHostWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (g_window == nullptr) return DefWindowProc(window, message, wParam, lParam);
  return g_window->handle(window, message, wParam, lParam);
}

LRESULT SpeechHostWindow::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == exitMessage_) onExitRequest();
  if (message == optionsMessage_) return 0;  // the voice settings dialog answers 0 when it closes
  switch (message) {
    case WM_CREATE: onCreate(); return 0;
    case WM_COPYDATA: return onSpeakRequest(window, wParam, lParam);
    case WM_DESTROY: onDestroy(); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

void SpeechHostWindow::onCreate() {
  holder_.ensure(quibo::kSpeakEnglish);
  applySavedSettings(holder_);
}

LRESULT SpeechHostWindow::onSpeakRequest(HWND window, WPARAM wParam, LPARAM lParam) {
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  if (data == nullptr) return 0;
  std::optional<SpeakRequest> request = readSpeakRequest(*data);
  if (!request) return 0;  // refused
  if (!holder_.hasEngineFor(request->language)) {
    holder_.ensure(request->language);
    applySavedSettings(holder_);
  }
  if (!holder_.hasEngineFor(request->language)) return DefWindowProc(window, WM_COPYDATA, wParam, lParam);
  if (request->text) holder_.speak(*request->text);
  return 1;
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
