/*
 * Drives the public sound calls with generated tones on the headless output and checks the result
 * through the recorder's entries and the log file. The player lives as long as the process, so the
 * tests share it, and the fixture brings it back to silence with an empty record before each one.
 * Long tones of 60 seconds are still playing when they are checked; short ones are used where a
 * sound must end or be refused.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "platform/clock.h"
#include "platform/wav_file.h"

namespace platform::sound {
namespace {

std::span<const std::uint8_t> bytesOf(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

class SoundTest : public ::testing::Test {
 protected:
  // Must come before the first sound call, because the player picks its output once, when it is
  // created.
  static void SetUpTestSuite() { setenv("WORDSEEK_DISPLAY", "headless", 1); }
  void SetUp() override {
    stop();
    clearRecording();
  }
};

TEST_F(SoundTest, HeadlessSoundsGoToTheRecorder) {
  ASSERT_TRUE(usingRecorder());
  const std::string wav = makeToneWav(440, 60000);
  ASSERT_TRUE(play(bytesOf(wav), "tone").ok());
  EXPECT_TRUE(isPlaying());
  stop();
  EXPECT_FALSE(isPlaying());
  const auto played = recording();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].label, "tone");
  EXPECT_EQ(played[0].durationMs, 60000u);
  // 60 seconds of 16-bit mono at 8000 frames a second: 60 * 8000 * 2 bytes.
  EXPECT_EQ(played[0].dataBytes, 960000u);
  EXPECT_TRUE(played[0].stopped);
  EXPECT_GE(played[0].stopTick - played[0].startTick, 0u);
}

TEST_F(SoundTest, ANewSoundStopsTheOneBefore) {
  const std::string wav = makeToneWav(440, 60000);
  ASSERT_TRUE(play(bytesOf(wav), "first").ok());
  ASSERT_TRUE(play(bytesOf(wav), "second").ok());
  const auto played = recording();
  ASSERT_EQ(played.size(), 2u);
  // The second play() stopped the first sound itself; the test never calls stop().
  EXPECT_TRUE(played[0].stopped);
  EXPECT_FALSE(played[1].stopped);
  EXPECT_TRUE(isPlaying());
}

TEST_F(SoundTest, ASoundEndsByItselfAndIsNotMarkedStopped) {
  const std::string wav = makeToneWav(440, 30);
  ASSERT_TRUE(play(bytesOf(wav), "short").ok());
  // Twice the tone's 30 ms, so it has surely run out.
  sleepMilliseconds(60);
  EXPECT_FALSE(isPlaying());
  stop();
  EXPECT_FALSE(recording().at(0).stopped);
}

TEST_F(SoundTest, DamagedOrMissingSoundsAreRefusedAndNothingIsRecorded) {
  const std::string wav = makeToneWav(440, 30);
  // Thirty bytes hold the RIFF header (12), the chunk header (8) and only 10 of the 16 format
  // bytes.
  EXPECT_EQ(play(bytesOf(wav.substr(0, 30))).fault(), Fault::kDamaged);
  EXPECT_EQ(playFile("/nonexistent/sound.wav").fault(), Fault::kNotFound);
  // This one exists but is no regular file; reading it would never come to an end.
  EXPECT_EQ(playFile("/dev/zero").fault(), Fault::kNotFound);
  EXPECT_TRUE(recording().empty());
  EXPECT_FALSE(isPlaying());
}

TEST_F(SoundTest, AFileIsPlayedUnderItsNameAndLogged) {
  const char* tmp = getenv("WORDSEEK_TEST_TMP");
  std::filesystem::path folder = std::filesystem::path(tmp ? tmp : "/tmp") / "sound_test";
  std::filesystem::create_directories(folder);
  const auto path = folder / "tone.wav";
  const auto log = folder / "sound.log";
  // The log is appended to, so lines from an earlier run would be read first.
  std::filesystem::remove(log);
  std::ofstream(path, std::ios::binary) << makeToneWav(440, 60000);
  // Works although the player already exists, because the variable is looked up for every line.
  setenv("WORDSEEK_SOUND_LOG", log.c_str(), 1);
  ASSERT_TRUE(playFile(path).ok());
  stop();
  unsetenv("WORDSEEK_SOUND_LOG");
  EXPECT_EQ(recording().at(0).label, "tone.wav");
  std::ifstream in(log);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first, "play tone.wav 960000 60000");
  EXPECT_EQ(second, "stop tone.wav");
}

}  // namespace
}  // namespace platform::sound
