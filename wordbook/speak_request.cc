#include "speak_request.h"

#include <string>

#include "common/program_messages.h"
#include "platform/win_user.h"

namespace wordbook {
namespace {

// The device copied at most this many bytes of the word into its request.
constexpr size_t kMaxSpokenBytes = 159;

}  // namespace

bool speechHostRunning() { return FindWindow(quibo::kSpeechHostWindowClass, nullptr) != nullptr; }

bool speakWord(HWND sender, HEBDBOOK book, int table, std::string_view word) {
  HWND host = FindWindow(quibo::kSpeechHostWindowClass, nullptr);
  if (host == nullptr || (EBDGetTableLocal(book, table) & 0xFF) != 1 || word.empty()) return false;
  // The size counts the whole word as stored; the text ends at its first
  // "@". English words are ASCII, so a byte "@" is the character.
  std::string text(word.substr(0, kMaxSpokenBytes));
  const DWORD size = DWORD(text.size() + 1);
  const size_t at = text.find('@');
  if (at != std::string::npos) text[at] = '\0';
  COPYDATASTRUCT request;
  request.dwData = quibo::kSpeakEnglish;
  request.cbData = size;
  request.lpData = text.c_str();
  return SendMessage(host, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&request)) == 1;
}

}  // namespace wordbook
