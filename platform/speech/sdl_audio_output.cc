// Speech heard on the desktop: the samples are queued on an SDL audio device
// that plays them while the program goes on. The device is opened at the
// first utterance, at its sample rate, and kept.
#include <SDL.h>

#include "speech_output.h"

namespace platform::speech {
namespace {

class SdlAudioOutput final : public Output {
 public:
  ~SdlAudioOutput() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void play(const Utterance& utterance) override {
    if (!ensureDevice(utterance.sampleRate) || utterance.samples.empty()) return;
    SDL_QueueAudio(device_, utterance.samples.data(), static_cast<Uint32>(utterance.samples.size() * 2));
  }
  void stop() override {
    if (device_ != 0) SDL_ClearQueuedAudio(device_);
  }

 private:
  bool ensureDevice(int sampleRate) {
    if (device_ != 0 && sampleRate == rate_) return true;
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    rate_ = sampleRate;
    if (device_ == 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
};

}  // namespace

std::unique_ptr<Output> makeSdlAudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  return std::make_unique<SdlAudioOutput>();
}

}  // namespace platform::speech
