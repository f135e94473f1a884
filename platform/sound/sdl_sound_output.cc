// The desktop output: SDL2's audio queue. The device is opened for each
// sound in that sound's own format and closed when it is stopped.
#include <SDL.h>

#include "sound_output.h"

namespace platform::sound {
namespace {

class SdlOutput : public SoundOutput {
 public:
  ~SdlOutput() override {
    // Closing first means one device at most is ever open here, and the new one can take another
    // rate or format.
    stop();
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Status start(const WavImage& wav, const std::string& label) override {
    stop();
    if (!initialised_) {
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Status(Fault::kUnsupported, std::string("no desktop audio: ") + SDL_GetError());
      initialised_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = wav.format.sampleRate;
    // Eight-bit WAV samples are unsigned and 16-bit ones signed little-endian, so the file's bytes
    // are queued unchanged on any host.
    wanted.format = wav.format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    wanted.channels = Uint8(wav.format.channels);
    wanted.samples = 1024;
    // With no callback in `wanted`, SDL takes the sound from SDL_QueueAudio. The last 0 allows no
    // change of format, so SDL converts for the hardware itself.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) return Status(Fault::kUnsupported, "cannot open the audio for " + label + ": " + SDL_GetError());
    if (SDL_QueueAudio(device_, wav.samples.data(), Uint32(wav.samples.size())) != 0) {
      stop();
      return Status(Fault::kIo, std::string("cannot queue the sound: ") + SDL_GetError());
    }
    // SDL opens devices paused; without this the queue would never drain.
    SDL_PauseAudioDevice(device_, 0);
    return Status::success();
  }

  void stop() override {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }

  // A sound that ran out leaves its device open with an empty queue, until stop() or the next
  // start().
  bool playing() override { return device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0; }

 private:
  bool initialised_ = false;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<SoundOutput> makeSdlOutput() { return std::make_unique<SdlOutput>(); }

}  // namespace platform::sound
