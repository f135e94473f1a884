/*
 * Turns the kit's voice parameters into espeak-ng's settings by plain integer arithmetic, without
 * checking their range.
 */
#include "espeak_scales.h"

#include "platform/speech_engine.h"

namespace platform::speech {

// Multiplies before dividing to keep precision: speed 25 gives 80 + 47 = 127, speed 75 gives 175 +
// 137 = 312.
int espeakRate(int speed) {
  if (speed <= 50) return 80 + speed * (175 - 80) / 50;
  return 175 + (speed - 50) * (450 - 175) / 50;
}

int espeakVolume(int volume) { return volume * 2; }

EspeakVoice espeakVoice(uint32_t language, const char* variant, const int* parameters) {
  EspeakVoice voice;
  voice.name = std::string(language == kJapanese ? "ja" : "en") + "+" + variant;
  voice.rate = espeakRate(parameters[kSpeed]);
  voice.volume = espeakVolume(parameters[kVolume]);
  voice.pitch = parameters[kPitchBaseline];
  voice.range = parameters[kPitchFluctuation];
  return voice;
}

}  // namespace platform::speech
