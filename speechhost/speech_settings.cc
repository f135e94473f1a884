/*
 * Keeps a language's voice, volume and speed in the registry and carries them to the engine.
 * Loading and saving build the key with the same function, so they agree on the place. Applying
 * takes the language from the engine in the holder, loads that language's choice and sets it, or
 * falls back to preset 1.
 */
#include "speech_settings.h"

#include <algorithm>

#include <platform/registry.h>
#include <platform/speech_engine.h>

#include "engine_holder.h"

namespace speechhost {

using platform::RegistryKey;
using platform::RegistryRoot;

std::string speechSettingsKey(uint32_t language) {
  std::string key = "Software\\Marvolen\\QuiboKELO\\TTS";
  if (language == platform::speech::kEnglish) key += "\\EN";
  if (language == platform::speech::kJapanese) key += "\\JP";
  return key;
}

std::optional<SpeechSettings> loadSpeechSettings(uint32_t language) {
  platform::Result<RegistryKey> key = RegistryKey::open(RegistryRoot::kLocalMachine, speechSettingsKey(language));
  if (!key.ok()) return std::nullopt;
  platform::Result<uint32_t> voice = key->readDword("voice");
  platform::Result<uint32_t> volume = key->readDword("volume");
  platform::Result<uint32_t> speed = key->readDword("speed");
  if (!voice.ok() || !volume.ok() || !speed.ok()) return std::nullopt;
  // REG_DWORDs are unsigned; a saved -1 reads as 0xFFFFFFFF.
  auto percent = [](uint32_t value) {
    // The cast to signed comes before the clamp so that a saved -1 becomes 0 and not 100; 101
    // becomes 100.
    return static_cast<int>(std::clamp<int64_t>(static_cast<int32_t>(value), 0, 100));
  };
  SpeechSettings settings;
  settings.language = language;
  // Compared unsigned, so a saved -1 counts as above 8 and gives 1, as 0 and 9 do.
  settings.voice = *voice >= 1 && *voice <= 8 ? static_cast<int>(*voice) : 1;
  settings.volume = percent(*volume);
  settings.speed = percent(*speed);
  return settings;
}

bool saveSpeechSettings(const SpeechSettings& settings) {
  platform::Result<RegistryKey> key =
      RegistryKey::create(RegistryRoot::kLocalMachine, speechSettingsKey(settings.language));
  if (!key.ok()) return false;
  // Writing stops at the first failure; values written before it stay in the key.
  return key->writeDword("voice", static_cast<uint32_t>(settings.voice)).ok() &&
         key->writeDword("volume", static_cast<uint32_t>(settings.volume)).ok() &&
         key->writeDword("speed", static_cast<uint32_t>(settings.speed)).ok();
}

void applySavedSettings(EngineHolder& holder) {
  if (!holder.hasEngine()) return;
  std::optional<SpeechSettings> saved = loadSpeechSettings(holder.language());
  if (!saved) {
    holder.setVoice(1);
    return;
  }
  // The voice goes first so that the saved volume and speed win over those that come with a
  // preset.
  holder.setVoice(saved->voice);
  holder.setVolume(saved->volume);
  holder.setSpeed(saved->speed);
}

}  // namespace speechhost
