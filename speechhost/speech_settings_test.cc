/*
 * Checks the registry keys, the round trip of saved settings, the repair of values out of range
 * and the way a choice reaches an engine. The tests that touch the registry first set up
 * IsolatedFolders, since they count on finding nothing saved or only their own values. Raw values
 * go in through writeValues, because saveSpeechSettings takes signed numbers and always writes a
 * full set.
 */
#include "speech_settings.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include <platform/registry.h>

#include "engine_holder.h"
#include "test_env.h"

namespace speechhost {
namespace {

using platform::RegistryKey;
using platform::RegistryRoot;
using platform::speech::kEnglish;
using platform::speech::kJapanese;

// Writes only the values named, so a caller can leave one out. A failed ASSERT ends this helper
// but not the test that called it.
void writeValues(uint32_t language, std::initializer_list<std::pair<const char*, uint32_t>> values) {
  platform::Result<RegistryKey> key = RegistryKey::create(RegistryRoot::kLocalMachine, speechSettingsKey(language));
  ASSERT_TRUE(key.ok());
  for (const auto& [name, value] : values) ASSERT_TRUE(key->writeDword(name, value).ok());
}

TEST(SpeechSettingsTest, EachLanguageHasItsKey) {
  EXPECT_EQ(speechSettingsKey(kEnglish), "Software\\Marvolen\\QuiboKELO\\TTS\\EN");
  EXPECT_EQ(speechSettingsKey(kJapanese), "Software\\Marvolen\\QuiboKELO\\TTS\\JP");
  // A value that matches neither language adds no suffix.
  EXPECT_EQ(speechSettingsKey(0x20000), "Software\\Marvolen\\QuiboKELO\\TTS");
}

TEST(SpeechSettingsTest, SavedSettingsReadBackAndOnlyWholeOnesCount) {
  platform::testing::IsolatedFolders folders;
  EXPECT_FALSE(loadSpeechSettings(kEnglish));
  ASSERT_TRUE(saveSpeechSettings({kEnglish, 6, 70, 30}));
  std::optional<SpeechSettings> english = loadSpeechSettings(kEnglish);
  ASSERT_TRUE(english);
  EXPECT_EQ(english->voice, 6);
  EXPECT_EQ(english->volume, 70);
  EXPECT_EQ(english->speed, 30);
  // Saving English must leave the Japanese key without a choice.
  EXPECT_FALSE(loadSpeechSettings(kJapanese));
  writeValues(kJapanese, {{"voice", 2}, {"volume", 40}});
  EXPECT_FALSE(loadSpeechSettings(kJapanese)) << "speed is missing";
}

TEST(SpeechSettingsTest, ValuesOutOfRangeAreBroughtIntoIt) {
  platform::testing::IsolatedFolders folders;
  struct Case {
    uint32_t voice, volume, speed;
    int expectedVoice, expectedVolume, expectedSpeed;
  };
  // Row one: voice 0 becomes 1, 0xFFFFFFFF is -1 as signed and clamps to 0, and 101 clamps to 100.
  // Row three holds the lowest and highest signed values, which clamp to 0 and 100.
  const Case cases[] = {
      {0, 0xFFFFFFFF, 101, 1, 0, 100},
      {9, 100, 0, 1, 100, 0},
      {8, 0x80000000, 0x7FFFFFFF, 8, 0, 100},
  };
  for (const Case& c : cases) {
    writeValues(kEnglish, {{"voice", c.voice}, {"volume", c.volume}, {"speed", c.speed}});
    std::optional<SpeechSettings> settings = loadSpeechSettings(kEnglish);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->voice, c.expectedVoice) << c.voice;
    EXPECT_EQ(settings->volume, c.expectedVolume) << c.volume;
    EXPECT_EQ(settings->speed, c.expectedSpeed) << c.speed;
  }
}

TEST(SpeechSettingsTest, TheSavedChoiceOrPresetOneIsApplied) {
  platform::testing::IsolatedFolders folders;
  ::setenv("WORDSEEK_SPEECH_WAV_DIR", (folders.root() / "wav").c_str(), 1);
  EngineHolder holder;
  applySavedSettings(holder);  // no engine: nothing to do
  ASSERT_NE(holder.ensure(kEnglish), nullptr);
  // Any preset but 1 will do here, so that the fall back to 1 can be seen.
  holder.setVoice(4);
  applySavedSettings(holder);
  EXPECT_EQ(holder.voice(), 1);
  EXPECT_EQ(holder.speed(), 50);
  ASSERT_TRUE(saveSpeechSettings({kEnglish, 3, 20, 80}));
  applySavedSettings(holder);
  EXPECT_EQ(holder.voice(), 3);
  EXPECT_EQ(holder.volume(), 20) << "the lists' values win over the child table";
  EXPECT_EQ(holder.speed(), 80);
  holder.release();
  ::unsetenv("WORDSEEK_SPEECH_WAV_DIR");
}

}  // namespace
}  // namespace speechhost
