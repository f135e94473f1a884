/*
 * Checks the engine holder against a real engine that writes WAV files into a fresh folder. The
 * holder opens the audio layer itself inside ensure(), so the fixture only has to set the folder
 * variable beforehand. What was spoken is then read back from that folder.
 */
#include "engine_holder.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "test_env.h"
#include "wav_test_reader.h"

namespace speechhost {
namespace {

using platform::speech::kEnglish;
using platform::speech::kJapanese;

class EngineHolderTest : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("WORDSEEK_SPEECH_WAV_DIR", (folders_.root() / "wav").c_str(), 1); }
  void TearDown() override { ::unsetenv("WORDSEEK_SPEECH_WAV_DIR"); }
  std::vector<platform::speech::testing::SpokenUtterance> spoken() const {
    return platform::speech::testing::utterancesIn(folders_.root() / "wav");
  }
  platform::testing::IsolatedFolders folders_;
};

TEST_F(EngineHolderTest, WithoutAnEngineGetsAnswerMinusOneAndSetsDoNothing) {
  EngineHolder holder;
  EXPECT_FALSE(holder.hasEngine());
  holder.setVoice(2);
  holder.setSpeed(10);
  holder.speak("nothing");
  EXPECT_EQ(holder.voice(), -1);
  EXPECT_EQ(holder.speed(), -1);
  EXPECT_EQ(holder.volume(), -1);
  EXPECT_TRUE(spoken().empty());
  // The language is refused, so the holder stays without an engine although ensure() had already
  // opened the layer.
  EXPECT_EQ(holder.ensure(0x20000), nullptr);
  EXPECT_FALSE(holder.hasEngine());
}

TEST_F(EngineHolderTest, TheChildVoiceGetsItsTableAndABadPresetKeepsThePreviousOne) {
  EngineHolder holder;
  ASSERT_NE(holder.ensure(kEnglish), nullptr);
  EXPECT_EQ(holder.voice(), 1);
  holder.setVoice(3);
  EXPECT_EQ(holder.voice(), 3);
  for (int index = 0; index < platform::speech::kVoiceParameterCount; ++index) {
    // Asking again for the same language returns the same engine, so the parameters set by
    // setVoice(3) are still there to be read.
    EXPECT_EQ(holder.ensure(kEnglish)->voiceParameter(index), kChildVoiceTable[index]) << index;
  }
  EXPECT_EQ(holder.speed(), 50);
  EXPECT_EQ(holder.volume(), 90);
  holder.setVolume(40);
  // There is no preset 9, so preset 3 is copied again with its table, and the volume goes from 40
  // back to 90.
  holder.setVoice(9);
  EXPECT_EQ(holder.voice(), 3);
  EXPECT_EQ(holder.volume(), 90) << "the previous preset copied again";
  holder.speak("child");
  ASSERT_EQ(spoken().size(), 1u);
  EXPECT_EQ(spoken()[0].field("pitch"), "99");
}

TEST_F(EngineHolderTest, AnotherLanguageReplacesTheEngineAndReleaseForgetsTheVoice) {
  EngineHolder holder;
  ASSERT_NE(holder.ensure(kEnglish), nullptr);
  holder.setVoice(5);
  ASSERT_NE(holder.ensure(kJapanese), nullptr);
  EXPECT_TRUE(holder.hasEngineFor(kJapanese));
  EXPECT_FALSE(holder.hasEngineFor(kEnglish));
  // The switch went through release(), which sets the voice back to 1, so preset 5 does not carry
  // over to the new language.
  EXPECT_EQ(holder.voice(), 1);
  holder.speak("\xA4\xE9\xA5\xBB");
  ASSERT_EQ(spoken().size(), 1u);
  EXPECT_EQ(spoken()[0].field("voice"), "ja+m1");
  holder.release();
  EXPECT_FALSE(holder.hasEngine());
  EXPECT_EQ(holder.language(), 0u);
}

}  // namespace
}  // namespace speechhost
