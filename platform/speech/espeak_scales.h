// The kit's 0-100 scales on espeak-ng's (docs/speech.md has the table).
#pragma once

#include <cstdint>
#include <string>

namespace platform::speech {

struct EspeakVoice {
  std::string name;  // "en+m1", "ja+f5"
  int rate = 175;    // words per minute, 80-450
  int volume = 100;  // 0-200, 100 normal
  int pitch = 50;    // 0-100
  int range = 50;    // 0-100
};

// Speed 0-100 -> 80-450 words a minute, 50 -> 175 (two straight pieces).
int espeakRate(int speed);
// Volume 0-100 -> 0-200, 50 -> 100.
int espeakVolume(int volume);

// The espeak-ng voice for `language` (kit numbering), `variant` and the kit's
// eight voice parameters.
EspeakVoice espeakVoice(uint32_t language, const char* variant, const int* parameters);

}  // namespace platform::speech
