#include "peer_programs.h"

#include "common/program_messages.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/win_user.h"

namespace wordseek {

namespace {

// How long a speak request may take to be answered: SpeechHost answers as
// soon as synthesis has started, so a longer wait means it hangs.
constexpr UINT kSpeakAnswerLimit = 2000;
// How long a SpeechHost just started may take to show its window, and how
// often that is checked (both in the platform's scaled time).
constexpr uint32_t kSpeechHostStartLimit = 3000;
constexpr uint32_t kPollStep = 50;

HWND speechHost() { return FindWindow(quibo::kSpeechHostWindowClass, nullptr); }
HWND wordBook() { return FindWindow(quibo::kWordBookWindowClass, nullptr); }

}  // namespace

PeerPrograms::PeerPrograms()
    : exitMessage_(RegisterWindowMessage(quibo::kProcessExitMessage)),
      optionsMessage_(RegisterWindowMessage(quibo::kSpeechOptionsMessage)),
      addWordMessage_(RegisterWindowMessage(quibo::kAddWordMessage)) {}

bool PeerPrograms::speechHostRunning() const { return speechHost() != nullptr; }

void PeerPrograms::startSpeechHost() {
  if (!speechHostRunning()) startedSpeechHost_ = platform::startProgram(quibo::kSpeechHostProgram).ok();
}

PeerPrograms::SpeakResult PeerPrograms::speak(HWND sender, const std::string& text) const {
  HWND host = speechHost();
  if (!host) return SpeakResult::kNoSpeechHost;
  std::string zeroEnded = text + '\0';
  COPYDATASTRUCT request;
  request.dwData = quibo::kSpeakEnglish;
  request.cbData = DWORD(zeroEnded.size());
  request.lpData = zeroEnded.data();
  std::uintptr_t answer = 0;
  if (!SendMessageTimeout(host, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&request),
                          SMTO_ABORTIFHUNG, kSpeakAnswerLimit, &answer))
    return SpeakResult::kNotAnswered;
  return answer == 1 ? SpeakResult::kStarted : SpeakResult::kNotAnswered;
}

void PeerPrograms::showVoiceSettings() const {
  if (HWND host = speechHost()) SendMessage(host, optionsMessage_, 0, 0);
}

bool PeerPrograms::startWordBook() const { return platform::startProgram(quibo::kWordBookProgram).ok(); }

void PeerPrograms::announceAddedWord(uint32_t dictionaryClass) const {
  if (HWND book = wordBook()) PostMessage(book, addWordMessage_, WPARAM(dictionaryClass), 0);
}

void PeerPrograms::announceExit() const {
  HWND host = speechHost();
  // A SpeechHost we started may not have made its window yet (an exit soon
  // after start-up); it is waited for, or it would run on with nobody to end it.
  const uint32_t start = platform::tickCount();
  while (!host && startedSpeechHost_ && platform::tickCount() - start < kSpeechHostStartLimit) {
    platform::sleepMilliseconds(kPollStep);
    host = speechHost();
  }
  if (host) PostMessage(host, exitMessage_, 0, 0);
  if (HWND book = wordBook()) PostMessage(book, WM_CLOSE, 0, 0);
}

}  // namespace wordseek
