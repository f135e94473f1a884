// The speech host's one engine: created for one language at a time, with the
// preset voice last applied and the state of the kit's audio layer.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <platform/speech_engine.h>

namespace speechhost {

// The voice parameters of the child voice (preset 3), in the kit's order.
inline constexpr int kChildVoiceTable[platform::speech::kVoiceParameterCount] = {1, 22, 99, 35, 0, 0, 50, 90};

class EngineHolder {
 public:
  EngineHolder() = default;
  ~EngineHolder() { release(); }
  EngineHolder(const EngineHolder&) = delete;
  EngineHolder& operator=(const EngineHolder&) = delete;

  // The engine for `language`, made (after letting go of one for another
  // language) when there is none; null when it cannot be made.
  platform::speech::SpeechEngine* ensure(uint32_t language);
  // Resets and frees the engine and closes the audio layer.
  void release();
  bool hasEngineFor(uint32_t language) const { return engine_ != nullptr && language_ == language; }
  bool hasEngine() const { return engine_ != nullptr; }
  uint32_t language() const { return language_; }

  // Copies preset `preset`; the child voice gets its table. A preset that
  // cannot be copied leaves the previous one active (copied again, so what
  // was changed since is undone). Nothing without an engine.
  void setVoice(int preset);
  void setSpeed(int speed);
  void setVolume(int volume);
  // -1 without an engine.
  int voice() const;
  int speed() const;
  int volume() const;

  // Queues the text (code page 950, zero-terminated) and starts speaking it.
  void speak(std::string_view text);

 private:
  bool copyPreset(int preset);

  std::unique_ptr<platform::speech::SpeechEngine> engine_;
  uint32_t language_ = 0;
  int voice_ = 1;
  int audioState_ = platform::speech::kAudioClosed;
};

}  // namespace speechhost
