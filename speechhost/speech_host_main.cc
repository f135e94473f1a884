// SpeechHost: the hidden program that owns the speech engine. It runs once
// per user: a second start finds the first one's mutex and ends at once.
#include <common/program_messages.h>
#include <platform/code_page.h>
#include <platform/named_mutex.h>
#include <platform/win_resources.h>
#include <platform/win_user.h>

#include "speech_host_resources.h"
#include "speech_host_window.h"

int main() {
  platform::Result<platform::NamedMutex> running =
      platform::NamedMutex::create(platform::utf8FromUtf16(quibo::kSpeechHostWindowClass));
  if (!running.ok() || running->alreadyExisted()) return 0;

  HINSTANCE instance = GetModuleHandle(nullptr);
  speechhost::registerSpeechHostResources(instance);
  speechhost::SpeechHostWindow window;
  if (!window.create(instance)) return 0;
  MSG message;
  while (GetMessage(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return 0;
}
