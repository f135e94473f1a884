// The kit's eight preset voices, by number, and the espeak-ng voice variant
// each one speaks with.
#pragma once

#include "platform/speech_engine.h"

namespace platform::speech {

struct PresetVoice {
  const char* variant;                   // espeak-ng variant ("m1", "grandma", ...)
  int parameters[kVoiceParameterCount];  // the kit's eight parameters
};

// Preset 1-8, or null.
const PresetVoice* presetVoice(int preset);

// The variant for the active voice: the preset's own while its gender is the
// active voice's, otherwise a plain voice of the active gender.
const char* variantFor(int preset, int gender);

}  // namespace platform::speech
