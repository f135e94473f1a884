// Where synthesized speech goes: the desktop's audio device or a folder of
// WAV files. openAudioLayer() picks one:
//   WORDSEEK_SPEECH_WAV_DIR set             -> WAV files in that folder
//   headless display (WORDSEEK_DISPLAY=headless, or no desktop reachable)
//                                           -> WAV files in tempFolder()/speech
//   otherwise                               -> SDL audio
// so tests and headless runs never open an audio device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "espeak_scales.h"

namespace platform::speech {

struct Utterance {
  std::string text;  // UTF-8
  EspeakVoice voice;
  int sampleRate = 22050;
  std::vector<int16_t> samples;  // mono
};

class Output {
 public:
  virtual ~Output() = default;
  // Starts the utterance and returns while it may still be heard.
  virtual void play(const Utterance& utterance) = 0;
  // Silences whatever is still being heard.
  virtual void stop() = 0;
};

// The folder WAV files go to, or none when speech is to be heard.
std::optional<std::filesystem::path> wavFolderSetting();

std::unique_ptr<Output> makeWavFolderOutput(const std::filesystem::path& folder);
std::unique_ptr<Output> makeSdlAudioOutput();  // null when SDL audio cannot start

// The output openAudioLayer() made; null while the layer is closed.
Output* currentOutput();

}  // namespace platform::speech
