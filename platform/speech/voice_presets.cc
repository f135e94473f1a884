#include "voice_presets.h"

namespace platform::speech {
namespace {

// gender, head size, pitch baseline, pitch fluctuation, roughness,
// breathiness, speed, volume. Speed and volume 50 are espeak-ng's normal.
constexpr PresetVoice kPresets[kPresetVoiceCount] = {
    {"m1", {0, 50, 50, 50, 0, 0, 50, 50}},         // 1 adult male
    {"f1", {1, 50, 50, 50, 0, 0, 50, 50}},         // 2 adult female
    {"f5", {1, 22, 99, 35, 0, 0, 50, 50}},         // 3 child
    {"m3", {0, 55, 40, 50, 0, 0, 50, 50}},         // 4 adult male 2
    {"m7", {0, 60, 30, 40, 10, 0, 50, 50}},        // 5 adult male 3
    {"f3", {1, 45, 60, 60, 0, 10, 50, 50}},        // 6 adult female 2
    {"grandma", {1, 50, 45, 40, 20, 20, 45, 50}},  // 7 old female
    {"grandpa", {0, 55, 35, 40, 20, 10, 45, 50}},  // 8 old male
};

}  // namespace

const PresetVoice* presetVoice(int preset) {
  if (preset < 1 || preset > kPresetVoiceCount) return nullptr;
  return &kPresets[preset - 1];
}

const char* variantFor(int preset, int gender) {
  const PresetVoice* voice = presetVoice(preset);
  if (voice != nullptr && voice->parameters[kGender] == gender) return voice->variant;
  return gender == 1 ? "f1" : "m1";
}

}  // namespace platform::speech
