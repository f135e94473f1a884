// Opening the kit's audio layer chooses the output (speech_output.h).
#include <cstdlib>
#include <string>

#include "platform/folders.h"
#include "platform/speech_engine.h"
#include "speech_output.h"

namespace platform::speech {
namespace {

// Null while the layer is closed or when no output could be made.
std::unique_ptr<Output> g_output;

bool headlessDisplay() {
  const char* choice = std::getenv("WORDSEEK_DISPLAY");
  const std::string display = choice != nullptr ? choice : "";
  if (display == "headless") return true;
  if (display == "sdl") return false;
  return std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
}

}  // namespace

// A named folder wins even on the desktop display. No value means that speech goes to SDL audio.
std::optional<std::filesystem::path> wavFolderSetting() {
  const char* folder = std::getenv("WORDSEEK_SPEECH_WAV_DIR");
  if (folder != nullptr && *folder != '\0') return std::filesystem::path(folder);
  if (!headlessDisplay()) return std::nullopt;
  Result<std::filesystem::path> temp = tempFolder();
  if (!temp.ok()) return std::nullopt;
  return *temp / "speech";
}

int openAudioLayer(int bufferSize) {
  (void)bufferSize;  // SDL chooses its own buffers
  // Opening again keeps the output there is, whatever the environment says by then; after a
  // failure or a close, the next call chooses afresh.
  if (g_output == nullptr) {
    if (std::optional<std::filesystem::path> folder = wavFolderSetting()) {
      g_output = makeWavFolderOutput(*folder);
    } else {
      g_output = makeSdlAudioOutput();
    }
  }
  return g_output != nullptr ? 0 : kAudioClosed;
}

void closeAudioLayer() { g_output.reset(); }

// The pointer is owned here and dies with closeAudioLayer(), so fetch it anew for each use instead
// of storing it.
Output* currentOutput() { return g_output.get(); }

}  // namespace platform::speech
