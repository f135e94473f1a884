// The desktop output through SDL2's audio, on SDL's dummy audio driver (no
// sound card needed): a sound is queued, plays and stops.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/sound.h"
#include "platform/wav_file.h"

namespace platform::sound {
namespace {

TEST(SdlSound, ASoundIsQueuedOnTheDesktopAudioAndStopped) {
  setenv("WORDSEEK_DISPLAY", "sdl", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_FALSE(usingRecorder());
  const std::string wav = makeToneWav(440, 60000);
  const Status played = play({reinterpret_cast<const std::uint8_t*>(wav.data()), wav.size()}, "tone");
  if (played.fault() == Fault::kUnsupported) GTEST_SKIP() << played.describe();
  ASSERT_TRUE(played.ok()) << played.describe();
  EXPECT_TRUE(isPlaying());
  stop();
  EXPECT_FALSE(isPlaying());
  EXPECT_TRUE(recording().empty());  // the recorder is for the headless display only
}

}  // namespace
}  // namespace platform::sound
