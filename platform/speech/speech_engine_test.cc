/*
 * Drives the speech engine from text to finished audio and checks the result by reading back what
 * the audio layer left on disk. Each fixture test gets a folder of its own, creates an engine,
 * queues text, synthesizes it and then compares the description and samples of the newest
 * utterance. The environment has to be in place before the layer is opened, because opening is
 * what picks the output. The tests without the fixture open the layer themselves to see which
 * output is picked, or check the scale functions alone.
 */
#include "platform/speech_engine.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "espeak_scales.h"
#include "test_env.h"
#include "wav_test_reader.h"

namespace platform::speech {
namespace {

namespace fs = std::filesystem;
using testing::SpokenUtterance;
using testing::utterancesIn;

// A fresh set of folders, speech written into one of them, and the audio
// layer open for the test's life.
class SpeechEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wavFolder_ = folders_.root() / "wav";
    ::setenv("WORDSEEK_SPEECH_WAV_DIR", wavFolder_.c_str(), 1);
    ::setenv("HOME", (folders_.root() / "home").c_str(), 1);
    // A fatal failure here makes GoogleTest skip the test body, though TearDown still runs.
    ASSERT_EQ(openAudioLayer(0x2000), 0);
  }
  void TearDown() override {
    closeAudioLayer();
    ::unsetenv("WORDSEEK_SPEECH_WAV_DIR");
  }
  std::vector<SpokenUtterance> spoken() const { return utterancesIn(wavFolder_); }
  SpokenUtterance speak(SpeechEngine& engine, std::string_view text) {
    EXPECT_TRUE(engine.addText(text));
    EXPECT_TRUE(engine.synthesize());
    std::vector<SpokenUtterance> all = spoken();
    // File names end in a zero-padded count, such as -0001 and -0002, so the last one in sorted
    // order is the newest.
    return all.empty() ? SpokenUtterance() : all.back();
  }

  platform::testing::IsolatedFolders folders_;
  fs::path wavFolder_;
};

TEST_F(SpeechEngineTest, AnEnglishWordIsWrittenAsSpeechThatIsNotSilence) {
  std::unique_ptr<SpeechEngine> engine = SpeechEngine::create(kEnglish);
  ASSERT_NE(engine, nullptr);
  EXPECT_TRUE(engine->setOutputDevice(-1));
  SpokenUtterance apple = speak(*engine, "apple");
  EXPECT_EQ(apple.field("text"), "apple");
  EXPECT_EQ(apple.field("voice"), "en+m1");
  EXPECT_GT(apple.seconds(), 0.2);
  EXPECT_GT(apple.peak(), 2000);
  EXPECT_FALSE(fs::exists(folders_.root() / "home" / ".config" / "pulse")) << "no audio system was touched";
}

TEST_F(SpeechEngineTest, JapaneseAndBig5TextAreSpokenInTheirLanguage) {
  std::unique_ptr<SpeechEngine> engine = SpeechEngine::create(kJapanese);
  ASSERT_NE(engine, nullptr);
  SpokenUtterance spoken = speak(*engine, "\xA4\xE9\xA5\xBB");  // 日本 in code page 950
  EXPECT_EQ(spoken.field("text"), "日本");
  EXPECT_EQ(spoken.field("voice"), "ja+m1");
  EXPECT_GT(spoken.peak(), 2000);
}

TEST_F(SpeechEngineTest, OneEngineAtATimeAndANewOneAfterTheOldIsDeleted) {
  EXPECT_EQ(SpeechEngine::create(0x20000), nullptr);
  std::unique_ptr<SpeechEngine> first = SpeechEngine::create(kEnglish);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SpeechEngine::create(kEnglish), nullptr);
  // The old engine has to be gone before the next create; while it lived, a second create gave
  // null.
  first.reset();
  std::unique_ptr<SpeechEngine> second = SpeechEngine::create(kJapanese);
  ASSERT_NE(second, nullptr);
  EXPECT_GT(speak(*second, "test").peak(), 2000);
}

TEST_F(SpeechEngineTest, PresetsAndParametersStayInTheirRanges) {
  std::unique_ptr<SpeechEngine> engine = SpeechEngine::create(kEnglish);
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(engine->voiceParameter(kSpeed), 50);
  EXPECT_EQ(engine->voiceParameter(kVolume), 50);
  // The eight parameters have indexes 0 to 7, so 8 is the first one out of range.
  EXPECT_EQ(engine->voiceParameter(8), -1);
  EXPECT_EQ(engine->voiceParameter(-1), -1);
  EXPECT_TRUE(engine->copyPresetVoice(2));
  EXPECT_EQ(engine->voiceParameter(kGender), 1);
  // A refused preset leaves the voice as it was: gender is still the 1 that preset 2 brought.
  for (int bad : {0, 9, -1}) EXPECT_FALSE(engine->copyPresetVoice(bad)) << bad;
  EXPECT_EQ(engine->voiceParameter(kGender), 1);
  struct Case {
    int index, value;
    bool taken;
  };
  // The cases run in order on one engine, so the checks after the loop see the last value taken:
  // speed 100, since 101 was refused, and gender 0, which came after the refused 2.
  const Case cases[] = {{kSpeed, 0, true},   {kSpeed, 100, true}, {kSpeed, 101, false}, {kVolume, -1, false},
                        {kGender, 2, false}, {kGender, 0, true},  {8, 5, false},        {-1, 5, false}};
  for (const Case& c : cases)
    EXPECT_EQ(engine->setVoiceParameter(c.index, c.value), c.taken) << c.index << "=" << c.value;
  EXPECT_EQ(engine->voiceParameter(kSpeed), 100);
  EXPECT_EQ(engine->voiceParameter(kGender), 0);
}

TEST_F(SpeechEngineTest, SpeedVolumeAndVoiceReachTheSpeech) {
  std::unique_ptr<SpeechEngine> engine = SpeechEngine::create(kEnglish);
  ASSERT_NE(engine, nullptr);
  engine->setVoiceParameter(kSpeed, 0);
  SpokenUtterance slow = speak(*engine, "information technology");
  engine->setVoiceParameter(kSpeed, 100);
  SpokenUtterance fast = speak(*engine, "information technology");
  EXPECT_EQ(slow.field("rate"), "80");
  EXPECT_EQ(fast.field("rate"), "450");
  // Rate 450 is more than five times rate 80, so asking for a factor of two leaves room for
  // pauses.
  EXPECT_GT(slow.seconds(), 2 * fast.seconds());
  engine->setVoiceParameter(kVolume, 0);
  // An utterance at volume 0 is still produced; were it missing, the loud one before it would be
  // read back and its peak would not be 0.
  EXPECT_EQ(speak(*engine, "quiet").peak(), 0);
  engine->copyPresetVoice(8);
  EXPECT_EQ(speak(*engine, "old").field("voice"), "en+grandpa");
  engine->setVoiceParameter(kGender, 1);  // the old man's voice cannot be a woman's
  // Preset 8 has gender 0, so with gender 1 variantFor gives up "grandpa" for the plain "f1".
  EXPECT_EQ(speak(*engine, "old").field("voice"), "en+f1");
}

TEST_F(SpeechEngineTest, TextIsQueuedUntilSynthesisAndResetEmptiesIt) {
  std::unique_ptr<SpeechEngine> engine = SpeechEngine::create(kEnglish);
  ASSERT_NE(engine, nullptr);
  EXPECT_FALSE(engine->synthesize());
  EXPECT_FALSE(engine->addText(""));
  // Text ends at its first zero byte, so this one counts as empty and is refused, while the next
  // keeps just "one".
  EXPECT_FALSE(engine->addText(std::string_view("\0tail", 5)));
  EXPECT_TRUE(engine->addText(std::string_view("one\0two", 7)));
  EXPECT_TRUE(engine->addText("three"));
  EXPECT_TRUE(engine->synthesize());
  EXPECT_EQ(spoken().back().field("text"), "one three");
  EXPECT_FALSE(engine->synthesize());
  engine->copyPresetVoice(3);
  engine->addText("lost");
  engine->reset();
  EXPECT_FALSE(engine->synthesize());
  EXPECT_EQ(engine->voiceParameter(kPitchBaseline), 50);  // preset 1 again
  // Only "one three" was written; the text that reset dropped never became a file.
  EXPECT_EQ(spoken().size(), 1u);
}

// Opens the audio layer as the settings choose, speaks "apple", stops what
// is still heard and closes the layer again.
::testing::AssertionResult speakAppleAndClose() {
  if (openAudioLayer(0x2000) != 0) return ::testing::AssertionFailure() << "no output";
  bool spoken = false;
  // The engine lives only inside this block, so it is destroyed before the layer is closed.
  if (std::unique_ptr<SpeechEngine> engine = SpeechEngine::create(kEnglish)) {
    spoken = engine->addText("apple") && engine->synthesize();
    engine->reset();
  }
  closeAudioLayer();
  if (!spoken) return ::testing::AssertionFailure() << "nothing was spoken";
  return ::testing::AssertionSuccess();
}

TEST(SpeechOutputTest, HeadlessWithoutAFolderSpeechGoesToTheTemporaryFolder) {
  platform::testing::IsolatedFolders folders;
  ::unsetenv("WORDSEEK_SPEECH_WAV_DIR");
  platform::testing::ScopedSetting headless("WORDSEEK_DISPLAY", "headless");
  ASSERT_TRUE(speakAppleAndClose());
  std::vector<SpokenUtterance> spoken = utterancesIn(folders.root() / "runtime" / "temp" / "speech");
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_EQ(spoken[0].field("text"), "apple");
}

// SDL's silent driver stands for the desktop's sound: speech is played, and
// no file is written.
TEST(SpeechOutputTest, OnTheDesktopSpeechIsPlayedNotWritten) {
  platform::testing::IsolatedFolders folders;
  ::unsetenv("WORDSEEK_SPEECH_WAV_DIR");
  platform::testing::ScopedSetting desktop("WORDSEEK_DISPLAY", "sdl");
  platform::testing::ScopedSetting silent("SDL_AUDIODRIVER", "dummy");
  ASSERT_TRUE(speakAppleAndClose());
  EXPECT_FALSE(fs::exists(folders.root() / "runtime" / "temp" / "speech"));
}

TEST(EspeakScalesTest, TheKitsScalesMapOntoEspeaks) {
  // The scale bends at 50: 95 rate units are spread over the lower half and 275 over the upper.
  // Halves are cut off, so 25 gives 127 from 127.5 and 75 gives 312 from 312.5.
  const int rates[][2] = {{0, 80}, {25, 127}, {50, 175}, {75, 312}, {100, 450}};
  for (const auto& [speed, rate] : rates) EXPECT_EQ(espeakRate(speed), rate) << speed;
  EXPECT_EQ(espeakVolume(0), 0);
  EXPECT_EQ(espeakVolume(50), 100);
  EXPECT_EQ(espeakVolume(100), 200);
}

}  // namespace
}  // namespace platform::speech
