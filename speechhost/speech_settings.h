// The saved voice choice of one language, in the registry under
// HKLM "Software\Marvolen\QuiboKELO\TTS\EN" (English) or "...\JP" (Japanese):
// REG_DWORD values "voice", "volume" and "speed".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace speechhost {

class EngineHolder;

struct SpeechSettings {
  uint32_t language = 0;
  int voice = 1;    // preset 1-8
  int volume = 50;  // 0-100
  int speed = 50;   // 0-100
};

// The key of `language`; other languages have the bare "...\TTS".
std::string speechSettingsKey(uint32_t language);

// The three values, when the key and all three are there. Values outside the
// settings' ranges (a hand-edited registry) are brought into them: a voice
// that is not 1-8 becomes 1, volume and speed are clamped to 0-100.
std::optional<SpeechSettings> loadSpeechSettings(uint32_t language);
// True when all three were written.
bool saveSpeechSettings(const SpeechSettings& settings);

// With an engine: the saved choice of its language, or preset voice 1 with
// the engine's own volume and speed when nothing (whole) is saved.
void applySavedSettings(EngineHolder& holder);

}  // namespace speechhost
