// The headless output: keeps what would have been played.
#include <mutex>

#include "platform/clock.h"
#include "platform/sound.h"
#include "sound_output.h"

namespace platform::sound {
namespace {

// Guards the record, which the output and the free functions below share. It is separate from the
// player's lock because recording() and clearRecording() do not go through the player.
std::mutex& recordLock() {
  static std::mutex lock;
  return lock;
}
std::vector<PlayedSound>& record() {
  static std::vector<PlayedSound> sounds;
  return sounds;
}

// The 32-bit difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
// No timer runs; the end of a sound is worked out whenever someone asks.
bool endedByItself(const PlayedSound& sound) {
  return !sound.stopped && std::uint32_t(tickCount() - sound.startTick) >= sound.durationMs;
}

class RecorderOutput : public SoundOutput {
 public:
  Status start(const WavImage& wav, const std::string& label) override {
    std::lock_guard lock(recordLock());
    PlayedSound sound;
    sound.label = label;
    sound.dataBytes = wav.samples.size();
    sound.durationMs = wav.durationMs();
    sound.startTick = tickCount();
    record().push_back(sound);
    // A place is kept instead of a pointer, since push_back may move the entries.
    current_ = record().size();
    return Status::success();
  }
  void stop() override {
    std::lock_guard lock(recordLock());
    // A sound that ran its full length keeps `stopped` false, so the record tells an interrupted
    // sound from a finished one.
    if (PlayedSound* sound = currentSound(); sound && !endedByItself(*sound)) {
      sound->stopped = true;
      sound->stopTick = tickCount();
    }
    current_ = 0;
  }
  bool playing() override {
    std::lock_guard lock(recordLock());
    const PlayedSound* sound = currentSound();
    return sound && !sound->stopped && !endedByItself(*sound);
  }

 private:
  // The sound started last, unless the record was cleared since.
  PlayedSound* currentSound() {
    // After clearRecording() the size is 0, so an old place gives null instead of reaching past
    // the end.
    return current_ >= 1 && current_ <= record().size() ? &record()[current_ - 1] : nullptr;
  }
  std::size_t current_ = 0;  // 1-based place in the record, 0 none
};

}  // namespace

std::unique_ptr<SoundOutput> makeRecorderOutput() { return std::make_unique<RecorderOutput>(); }

// Returns a copy made under the lock, which later sounds do not change.
std::vector<PlayedSound> recording() {
  std::lock_guard lock(recordLock());
  return record();
}

void clearRecording() {
  std::lock_guard lock(recordLock());
  record().clear();
}

}  // namespace platform::sound
