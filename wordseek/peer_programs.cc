#include "peer_programs.h"

#include "common/program_messages.h"
#include "platform/process.h"
#include "platform/win_user.h"

namespace wordseek {

namespace {

// How long a speak request may take to be answered: SpeechHost answers as
// soon as synthesis has started, so a longer wait means it hangs.
constexpr UINT kSpeakAnswerLimit = 2000;

HWND speechHost() { return FindWindow(quibo::kSpeechHostWindowClass, nullptr); }
HWND wordBook() { return FindWindow(quibo::kWordBookWindowClass, nullptr); }

}  // namespace

PeerPrograms::PeerPrograms()
    : exitMessage_(RegisterWindowMessage(quibo::kProcessExitMessage)),
      optionsMessage_(RegisterWindowMessage(quibo::kSpeechOptionsMessage)),
      addWordMessage_(RegisterWindowMessage(quibo::kAddWordMessage)) {}

bool PeerPrograms::speechHostRunning() const { return speechHost() != nullptr; }

void PeerPrograms::startSpeechHost() const {
  if (!speechHostRunning()) (void)platform::startProgram(quibo::kSpeechHostProgram);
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
  if (HWND host = speechHost()) PostMessage(host, exitMessage_, 0, 0);
  if (HWND book = wordBook()) PostMessage(book, WM_CLOSE, 0, 0);
}

}  // namespace wordseek
