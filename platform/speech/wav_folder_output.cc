// Each utterance becomes "<pid>-<n>.wav" with "<pid>-<n>.txt" beside it
// (the text and the espeak-ng voice it was spoken with), n counting from 1 in
// the process. Both are written under a temporary name and renamed, the text
// file last, so a reader that sees the ".txt" finds the WAV whole.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/file_replacement.h"
#include "platform/folders.h"
#include "speech_output.h"
#include "wav_file.h"

namespace platform::speech {
namespace {

namespace fs = std::filesystem;

unsigned g_written = 0;  // utterances of this process, across outputs

bool writeReplacing(const fs::path& path, const std::string& bytes) { return replaceFileContent(path, bytes).ok(); }

std::string description(const Utterance& utterance) {
  const EspeakVoice& voice = utterance.voice;
  return "text=" + utterance.text + "\nvoice=" + voice.name + "\nrate=" + std::to_string(voice.rate) +
         "\nvolume=" + std::to_string(voice.volume) + "\npitch=" + std::to_string(voice.pitch) +
         "\nrange=" + std::to_string(voice.range) + "\n";
}

class WavFolderOutput final : public Output {
 public:
  explicit WavFolderOutput(fs::path folder) : folder_(std::move(folder)) {}

  void play(const Utterance& utterance) override {
    if (!createFolders(folder_).ok()) return;
    char stem[64];
    std::snprintf(stem, sizeof stem, "%ld-%04u", static_cast<long>(::getpid()), ++g_written);
    if (!writeReplacing(folder_ / (std::string(stem) + ".wav"),
                        wavFileBytes(utterance.samples, utterance.sampleRate))) {
      return;
    }
    (void)writeReplacing(folder_ / (std::string(stem) + ".txt"), description(utterance));
  }
  void stop() override {}

 private:
  fs::path folder_;
};

}  // namespace

std::unique_ptr<Output> makeWavFolderOutput(const fs::path& folder) {
  return std::make_unique<WavFolderOutput>(folder);
}

}  // namespace platform::speech
