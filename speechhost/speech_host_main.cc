// SpeechHost: the hidden program that owns the speech engine. It runs once
// per user: a second start finds the first one's mutex and ends at once.
#include <app/message_loop.h>
#include <common/program_messages.h>
#include <platform/code_page.h>
#include <platform/named_mutex.h>

#include "speech_host_window.h"

int main() {
  platform::Result<platform::NamedMutex> running =
      platform::NamedMutex::create(platform::utf8FromUtf16(quibo::kSpeechHostWindowClass));
  if (!running.ok() || running->alreadyExisted()) return 0;

  speechhost::SpeechHostWindow window;
  if (!window.createHidden()) return 0;
  app::runMessageLoop();
  return 0;
}
