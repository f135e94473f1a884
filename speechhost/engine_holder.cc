/*
 * Keeps at most one engine together with the audio layer it speaks through. ensure() opens the
 * layer and then creates the engine, and release() takes them down in the opposite order. The
 * setters and speak() pass straight to the engine and do nothing while there is none.
 */
#include "engine_holder.h"

namespace speechhost {

using platform::speech::SpeechEngine;

SpeechEngine* EngineHolder::ensure(uint32_t language) {
  if (hasEngineFor(language)) return engine_.get();
  // Needed even without an engine: after a failed create the layer is still open, and this closes
  // it before it is opened again.
  release();
  audioState_ = platform::speech::openAudioLayer(0x2000);
  engine_ = SpeechEngine::create(language);
  if (engine_ != nullptr) {
    engine_->setOutputDevice(-1);
    language_ = language;
  }
  return engine_.get();
}

void EngineHolder::release() {
  if (engine_ != nullptr) {
    engine_->reset();
    engine_.reset();
    language_ = 0;
    voice_ = 1;
  }
  platform::speech::closeAudioLayer();
  audioState_ = platform::speech::kAudioClosed;
}

void EngineHolder::setVoice(int preset) {
  if (engine_ == nullptr) return;
  if (copyPreset(preset)) {
    voice_ = preset;
  } else {
    // This cannot recurse or lose the voice, since voice_ only ever holds 1 or a preset that was
    // copied successfully.
    copyPreset(voice_);  // the previous voice as it was chosen, child table included
  }
}

bool EngineHolder::copyPreset(int preset) {
  if (!engine_->copyPresetVoice(preset)) return false;
  if (preset == 3) {
    // The table differs from preset 3 in the volume alone, 90 instead of 50.
    for (int index = 0; index < platform::speech::kVoiceParameterCount; ++index) {
      engine_->setVoiceParameter(index, kChildVoiceTable[index]);
    }
  }
  return true;
}

void EngineHolder::setSpeed(int speed) {
  if (engine_ != nullptr) engine_->setVoiceParameter(platform::speech::kSpeed, speed);
}

void EngineHolder::setVolume(int volume) {
  if (engine_ != nullptr) engine_->setVoiceParameter(platform::speech::kVolume, volume);
}

int EngineHolder::voice() const { return engine_ != nullptr ? voice_ : -1; }
int EngineHolder::speed() const { return engine_ != nullptr ? engine_->voiceParameter(platform::speech::kSpeed) : -1; }
int EngineHolder::volume() const {
  return engine_ != nullptr ? engine_->voiceParameter(platform::speech::kVolume) : -1;
}

void EngineHolder::speak(std::string_view text) {
  if (engine_ != nullptr && engine_->addText(text)) engine_->synthesize();
}

}  // namespace speechhost
