// Where the sound player sends its sounds: the desktop's audio or the
// headless recorder. Calls come with the player's lock held.
#pragma once

#include <memory>
#include <string>

#include "platform/status.h"
#include "platform/wav_file.h"

namespace platform::sound {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Starts `wav` (its samples stay valid until stop() or the next start()).
  virtual Status start(const WavImage& wav, const std::string& label) = 0;
  virtual void stop() = 0;
  virtual bool playing() = 0;
};

// The headless recorder (recording() reads it).
std::unique_ptr<SoundOutput> makeRecorderOutput();
// SDL2 audio; opens the audio device only when a sound starts.
std::unique_ptr<SoundOutput> makeSdlOutput();

}  // namespace platform::sound
