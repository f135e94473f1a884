// The sound a view plays. Sounds are played from memory, so two programs
// playing sounds of the same book never share a temporary file.
#include "platform/sound.h"
#include "view.h"

namespace entryview {

void View::playSound(const std::string& wavImage, const std::string& label) {
  stopOwnSound();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(wavImage.data());
  soundPlaying_ = platform::sound::play({bytes, wavImage.size()}, label).ok();
  if (soundPlaying_) sound_ = platform::sound::currentSound();
}

void View::stopOwnSound() {
  if (!soundPlaying_) return;
  // Another view may have started a sound since; that one plays on.
  if (platform::sound::currentSound() == sound_) platform::sound::stop();
  soundPlaying_ = false;
}

}  // namespace entryview
